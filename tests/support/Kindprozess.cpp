#include "support/Kindprozess.h"

#include "mainwindow/Programmstart.h"
#include "mainwindow/frmMain.h"
#include "model/Dienste.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <cstdio>

namespace {

struct Ausgabemeldungen : Nachrichten {
    int MsgBox(const QString& text, int knoepfe, const QString& titel) override {
        std::printf("MELDUNG %s: %s\n", qUtf8Printable(titel),
                    qUtf8Printable(QString(text).replace(u'\n', u' ')));
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet(KindprozessWartend)) {
            QEventLoop schleife;
            schleife.exec();
            return Abbrechen;
        }
        return knoepfe == Nachrichten::NurOk || knoepfe == Nachrichten::OkAbbrechen ? Ok : Ja;
    }
};

} // namespace

int KindprozessAusfuehren(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList argumente = app.arguments().mid(2);
    Ausgabemeldungen meldungen;
    return ProgrammAusfuehren(app, &meldungen, [&argumente](frmMain& fenster) {
        QCoreApplication::processEvents();
        for (int i = 0; i + 1 < argumente.size(); i += 2) {
            const int feld = argumente[i].toInt();
            if (feld < 1 || feld > 30) continue;
            QLineEdit* e = fenster.Text1[size_t(feld)];
            e->setText(argumente[i + 1]);
            emit e->textEdited(argumente[i + 1]);
        }
        std::printf("bereit\n");
        std::fflush(stdout);
    });
}
