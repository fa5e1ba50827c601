#pragma once
// Tells the windows that stay open beside the canvas (the frame position dialog) that the current
// frame or its place changed: the main window reports it whenever it places the selection marker.

#include <QObject>

class Auswahlmelder : public QObject {
    Q_OBJECT
public:
    static Auswahlmelder& Instanz();
    void Melden() { emit aktuellerRahmenGeaendert(); }

signals:
    void aktuellerRahmenGeaendert();
};
