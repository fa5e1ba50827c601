#pragma once
// The label presets file etikett.ini.

#include <QString>

void EtikettVorgabenLaden();
bool EtikettVorgabenSpeichern(QString* fehler = nullptr);
