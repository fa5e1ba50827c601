#include "mainwindow/Datenpanel.h"

#include "files/modDaten.h"
#include "mainwindow/Freischalten.h"
#include "mainwindow/frmMain.h"
#include "model/Datensaetze.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "render/ModDTP.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>

namespace {

void Zeichnen() {
    if (!G.Drucklauf) SeiteZeichnen();
}

QPushButton* Knopf(frmMain& w, const QString& name) {
    return w.findChild<QPushButton*>(name);
}

// What each layout button arranges, by edition (the program folder's layouts are made so).
QString Layoutbeschreibung(int n) {
    if (G.Etikettmodus != 0) {
        const char* texte[] = {"Absender links, Adresse rechts", "Absenderzeile oben, Adresse unten rechts",
                               "Alles zentriert", "Firma oben, zwei Spalten", "Name groß in der Mitte"};
        return QStringLiteral("Layout %1: %2").arg(n).arg(QString::fromUtf8(texte[n - 1]));
    }
    if (G.Briefkopfmodus != 0) {
        const char* texte[] = {"Absender rechts oben", "Absender links, Kontakt rechts oben",
                               "Alles zentriert", "Alles linksbündig untereinander",
                               "Firma groß, alles zentriert"};
        return QStringLiteral("Layout %1: %2").arg(n).arg(QString::fromUtf8(texte[n - 1]));
    }
    const char* texte[] = {"Alles linksbündig", "Alles zentriert", "Name groß in der Mitte",
                           "Firma oben, Kontakt in der rechten Hälfte", "Alles rechtsbündig"};
    return QStringLiteral("Layout %1: %2").arg(n).arg(QString::fromUtf8(texte[n - 1]));
}

} // namespace

Datenpanel::Datenpanel(frmMain& fenster) : QObject(&fenster), w(fenster) {
    const std::pair<const char*, void (Datenpanel::*)()> befehle[] = {
        {"ComData1", &Datenpanel::ComData1_Click}, {"ComData2", &Datenpanel::ComData2_Click},
        {"Comdata3", &Datenpanel::Comdata3_Click}, {"Comdata4", &Datenpanel::Comdata4_Click},
        {"Command1", &Datenpanel::Command1_Click}, {"Command2", &Datenpanel::Command2_Click},
        {"Command3", &Datenpanel::Command3_Click}};
    for (auto [name, befehl] : befehle) {
        QPushButton* b = Knopf(w, QString::fromLatin1(name));
        Freischalten(b);
        Zugaenglich(b, b->toolTip().isEmpty() ? b->text().trimmed() : b->toolTip());
        // <name>_Click: "clicked" is the user's press (or the keyboard's).
        connect(b, &QPushButton::clicked, this, [this, befehl = befehl] { (this->*befehl)(); });
    }
    Freischalten(w.TextSuchen);
    Zugaenglich(w.TextSuchen, w.TextSuchen->toolTip());
    // Enter in the search box searches, as the button beside it does.
    connect(w.TextSuchen, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    w.TextData->setReadOnly(false);
    Zugaenglich(w.TextData, w.TextData->toolTip());
    // TextData_LostFocus: "editingFinished" comes when the box loses the focus (or on Enter).
    connect(w.TextData, &QLineEdit::editingFinished, this, [this] { TextData_LostFocus(); });
    for (int i = 1; i <= 30; ++i) {
        QLabel* l = i <= 20 ? w.Label[size_t(i)] : w.Label1[size_t(48 - i)];
        if (l) Zugaenglich(w.Text1[size_t(i)], l->text());
    }

    for (int n = 1; n <= 5; ++n) {
        QPushButton* b = Knopf(w, QStringLiteral("Command4_%1").arg(n));
        Freischalten(b);
        connect(b, &QPushButton::clicked, this, [this, n] { Command4_Click(n); });
    }
    Freischalten(w.List1);
    Zugaenglich(w.List1, QStringLiteral("Beispielvisitenkarten"));
    // List1_Click: a row chosen by the user (click or arrow keys); filling the list chooses none.
    // Every click loads its design, also on the row already chosen, whose press changes no row:
    // a press loads unless the row change of that same press has loaded it a moment before.
    auto gewechselt = std::make_shared<bool>(false);
    connect(w.List1, &QListWidget::currentRowChanged, this, [this, gewechselt](int zeile) {
        if (zeile < 0) return;
        *gewechselt = true;
        QTimer::singleShot(0, this, [gewechselt] { *gewechselt = false; });
        List1_Click(zeile);
    });
    connect(w.List1, &QAbstractItemView::pressed, this, [this, gewechselt](const QModelIndex& zeile) {
        if (zeile.isValid() && !*gewechselt) List1_Click(zeile.row());
    });
    for (const char* name : {"cmdzuruecksetzen", "cmdzuruecksetzen2"}) {
        QPushButton* b = Knopf(w, QString::fromLatin1(name));
        b->setProperty("spaeter", false);
        // Nothing to go back to before the first snapshot.
        b->setEnabled(false);
        if (b->toolTip().isEmpty()) b->setToolTip(QStringLiteral("Stellt die vorigen Positionen wieder her"));
        Zugaenglich(b, b->text());
        connect(b, &QPushButton::clicked, this, [this] { Zuruecksetzen(); });
    }
}

void Datenpanel::Einrichten() {
    for (int n = 1; n <= 5; ++n) {
        QPushButton* b = Knopf(w, QStringLiteral("Command4_%1").arg(n));
        b->setToolTip(Layoutbeschreibung(n));
        b->setAccessibleName(b->toolTip());
    }
    // The edition captions the fields its own way.
    for (int i = 1; i <= 30; ++i) {
        QLabel* l = i <= 20 ? w.Label[size_t(i)] : w.Label1[size_t(48 - i)];
        if (l) w.Text1[size_t(i)]->setAccessibleName(l->text());
    }
}

void Datenpanel::Anzeigen(bool fokus) {
    DatensatzAnzeigen();
    QLineEdit* feld = w.Text1[21];
    // The focus makes frame 21 current, through the field's own focus handling; a hidden panel's
    // field cannot take it, and then the selection stays.
    if (fokus && feld->isVisible() && feld->isEnabled()) feld->setFocus(Qt::OtherFocusReason);
    if (G.Zeichensperre == 0) Zeichnen();
}

void Datenpanel::ComData1_Click() {
    Datensaetze::Erster();
    Anzeigen(true);
}

void Datenpanel::ComData2_Click() {
    Datensaetze::Zurueck();
    Anzeigen(true);
}

void Datenpanel::Comdata3_Click() {
    Datensaetze::Vor();
    Anzeigen(true);
}

void Datenpanel::Comdata4_Click() {
    Datensaetze::Letzter();
    Anzeigen(true);
}

void Datenpanel::TextData_LostFocus() {
    Datensaetze::Nummer(w.TextData->text());
    Anzeigen(false);
}

void Datenpanel::Command1_Click() {
    if (Datensaetze::Suchen(w.TextSuchen->text())) Anzeigen(false);
}

void Datenpanel::Command2_Click() {
    if (Dienste::Meldung().MsgBox(QString::fromUtf8("Diesen Datensatz löschen?"), Nachrichten::JaNein,
                                  QString()) == Nachrichten::Ja)
        Datensaetze::Loeschen();
    Anzeigen(true);
}

void Datenpanel::Command3_Click() {
    Datensaetze::Einfuegen();
    Anzeigen(true);
}

void Datenpanel::Command4_Click(int n) {
    G.LadeDatei = G.Programmordner + QStringLiteral("Layout%1.lay").arg(n);
    // The layout reader tells a missing or damaged file and then changes nothing.
    LayoutLaden();
}

namespace {

// The fixed texts 1 to 20: in the letterhead the sender (firm, name, address, phones, mail, bank),
// on a card the words on every card.
std::vector<QString> festeTexte() {
    std::vector<QString> texte(21);
    for (int i = 1; i <= 20 && size_t(i) < G.Schriftliste.size(); ++i)
        texte[size_t(i)] = G.Schriftliste[size_t(i)].Textstring;
    return texte;
}

// The texts back into a page that brought its own. A frame whose text changes shows it, or hides
// when it is now empty, by the rule of the fixed texts; the others keep the page's visibility.
void festeTexteEinsetzen(const std::vector<QString>& texte) {
    for (int i = 1; i <= 20 && size_t(i) < G.Schriftliste.size(); ++i) {
        const QString& text = texte[size_t(i)];
        if (G.Schriftliste[size_t(i)].Textstring == text) continue;
        G.Schriftliste[size_t(i)].Textstring = text;
        Text1Setzen(i, text);
        if (size_t(i) >= G.Rahmenliste.size()) continue;
        ClassRahmen& r = G.Rahmenliste[size_t(i)];
        if (r.Objekttyp == QLatin1String("Schrift") && RundenGerade(r.Objektnummer.Zahl(-1)) == i)
            r.Sichtbar = (text.isEmpty() && r.bilddaten <= 0) ? 0 : -1;
    }
}

} // namespace

void Datenpanel::Einspielen(const QString& datei, Behalten behalten) {
    const QString aktuelle = G.AktuelleDatei;
    const QString angezeigte = G.AngezeigteDatei;
    const Tabelle<Wert> tabelle = G.Datentabelle;
    const double anzahl = G.Datensatzanzahl;
    const double satz = G.AktuellerDatensatz;
    const std::vector<QString> texte = festeTexte();
    G.AktuelleDatei = datei;
    G.LadeDatei.clear();
    G.Zeichensperre = 255;
    const bool geladen = DateiLaden();
    G.Zeichensperre = 0;
    if (geladen && behalten == Behalten::Adressen) {
        // Going back to earlier positions never takes back what was typed into the records since.
        G.Datentabelle = tabelle;
        G.Datensatzanzahl = anzahl;
        G.AktuellerDatensatz = satz;
        DatensatzAnzeigen();
    }
    // A sample brings its design (ornaments, fonts, places); what the user wrote stays.
    if (geladen && behalten == Behalten::Texte) festeTexteEinsetzen(texte);
    G.AktuelleDatei = aktuelle;
    G.AngezeigteDatei = angezeigte;
    Dienste::Ansicht().Statuszeile(QStringLiteral("Aktuelle Datei: ") + aktuelle);
    Zeichnen();
}

void Datenpanel::List1_Click(int eintrag) {
    const QString datei = G.Programmordner + QStringLiteral("daten\\design%1.qxv").arg(eintrag + 1);
    if (!Dateisystem::FileExists(datei)) {
        // A design that is not there changes nothing.
        Zeichnen();
        return;
    }
    Einspielen(datei, Behalten::Texte);
}

QString Datenpanel::Schnappschussdatei() {
    if (!m_ordner) m_ordner = std::make_unique<QTemporaryDir>();
    return m_ordner->isValid() ? m_ordner->filePath(QStringLiteral("test.qxb")) : QString();
}

bool Datenpanel::SchnappschussNehmen() {
    const QString datei = Schnappschussdatei();
    QString fehler = QStringLiteral("Kein temporärer Ordner");
    bool ok = false;
    if (!datei.isEmpty()) {
        const QString aktuelle = G.AktuelleDatei;
        const QString angezeigte = G.AngezeigteDatei;
        G.AktuelleDatei = datei;
        ok = DateiSpeichern(&fehler);
        G.AktuelleDatei = aktuelle;
        G.AngezeigteDatei = angezeigte;
    }
    if (!ok)
        Dienste::Meldung().MsgBox(
            QString::fromUtf8("Der Stand zum Zurücksetzen konnte nicht gespeichert werden:\n") + fehler,
            Nachrichten::NurOk, QStringLiteral("Warnung!"));
    for (const char* name : {"cmdzuruecksetzen", "cmdzuruecksetzen2"})
        if (ok) Knopf(w, QString::fromLatin1(name))->setEnabled(true);
    return ok;
}

void Datenpanel::Zuruecksetzen() {
    const QString datei = m_ordner ? Schnappschussdatei() : QString();
    if (datei.isEmpty() || !Dateisystem::FileExists(datei)) {
        Dienste::Meldung().MsgBox(
            QString::fromUtf8("Es gibt keinen gespeicherten Stand, zu dem zurückgesetzt "
                              "werden kann."),
            Nachrichten::NurOk, QStringLiteral("Hinweis"));
        return;
    }
    Einspielen(datei, Behalten::Adressen);
    // The next pick in the design list loads its design again.
    const QSignalBlocker sperre(w.List1);
    w.List1->setCurrentRow(-1);
}
