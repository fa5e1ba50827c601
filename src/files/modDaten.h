#pragma once
// The program's own files: settings, documents, layouts, address table, label presets.

#include "files/Einstellungen.h"
