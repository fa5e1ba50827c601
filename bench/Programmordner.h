#pragma once
// A program folder of its own for a started program: a temporary folder made current, the state
// fresh with the start values set and drawing allowed; on leaving, the folder before it is current
// again and the state fresh.

#include "model/modinit.h"
#include "platform/QtDruckziel.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

struct Programmordner {
    Programmordner() : alt(QDir::currentPath()) {
        QDir::setCurrent(ordner.path());
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Zeichensperre = 0;
    }
    ~Programmordner() {
        G.PictureSeite = nullptr;
        QDir::setCurrent(alt);
        ZustandZuruecksetzen();
    }
    Programmordner(const Programmordner&) = delete;
    Programmordner& operator=(const Programmordner&) = delete;

    QString Pfad(const QString& name) const { return ordner.filePath(name); }

    QTemporaryDir ordner;
    QString alt;
};

// The same with the PDF entry of the system's printers as the print target, writing into the file
// `name` in the folder.
struct Pdfordner : Programmordner {
    explicit Pdfordner(const QString& name) : pdf(Pfad(name)) {
        ziel.AktuellenSetzen(Druckziel::PdfName());
        ziel.AusgabedateiSetzen(pdf);
    }

    QString pdf;
    QtDruckziel ziel;
};
