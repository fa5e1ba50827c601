#pragma once
// The program's own files: settings, documents, layouts, address table, label presets.

#include "files/Adressdatei.h"
#include "files/Dokumentdatei.h"
#include "files/Einstellungen.h"
#include "files/Etikettvorgaben.h"
#include "files/Layoutdatei.h"
