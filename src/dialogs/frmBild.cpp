#include "dialogs/frmBild.h"

#include "dialogs/Bildregler.h"
#include "dialogs/LeadAnzeige.h"
#include "model/Dateiwahl.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "render/Zeichenfehler.h"
#include "render/modBild.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The picture types of the file list; the model compares without regard to case.
const QStringList Bildmuster{QStringLiteral("*.bmp"), QStringLiteral("*.cmp"), QStringLiteral("*.jpg"),
                             QStringLiteral("*.pcx"), QStringLiteral("*.png"), QStringLiteral("*.wmf")};

// The file list shows files only. The file model keeps the folders it has read as rows of their
// parent (the folder the user came from is one, when the tree goes up), whatever its filter says;
// only the shown folder and the folders above it, which the list needs as its root, stay.
class NurDateien : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QFileSystemModel* Dateien() const { return static_cast<QFileSystemModel*>(sourceModel()); }

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override {
        const QModelIndex index = Dateien()->index(zeile, 0, eltern);
        if (!Dateien()->isDir(index)) return true;
        const QString ordner = Dateien()->filePath(index);
        const QString wurzel = Dateien()->rootPath();
        return wurzel == ordner ||
               wurzel.startsWith(ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + '/');
    }
};

NurDateien* Dateiliste(QListView* liste) {
    return static_cast<NurDateien*>(liste->model());
}

QSlider* Regler(QWidget* eltern, const QString& name, const QString& beschriftung, int min, int max) {
    auto* s = new QSlider(Qt::Horizontal, eltern);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setAccessibleName(beschriftung);
    s->setToolTip(beschriftung);
    return s;
}

// One row of a grid: the caption, then the slider (and what follows it).
void Zeile(QGridLayout* raster, const QString& beschriftung, QWidget* regler, QWidget* dahinter = nullptr) {
    const int zeile = raster->rowCount();
    auto* label = new QLabel(beschriftung);
    label->setBuddy(regler);
    raster->addWidget(label, zeile, 0);
    raster->addWidget(regler, zeile, 1);
    if (dahinter) raster->addWidget(dahinter, zeile, 2);
}

ClassBild* Element() {
    const int i = Slot(G.Bildliste, G.AktBild);
    return i < 0 ? nullptr : &G.Bildliste[size_t(i)];
}

ClassRahmen* Bildrahmen() {
    const int i = Slot(G.Rahmenliste, G.AktRahmen);
    return i < 0 ? nullptr : &G.Rahmenliste[size_t(i)];
}

// The folder the file list starts at: the element's picture folder when it exists, else where
// every file dialog starts (the user's last choice, or the user's own folder). A new picture never
// starts in the program folder, whose pictures are the program's.
QString Bildordner(const ClassBild& bild) {
    const QString gefunden = BilddateiFinden(bild.File);
    if (!gefunden.isEmpty()) return QFileInfo(gefunden).absolutePath();
    if (!bild.File_Path.isEmpty()) {
        const QString pfad = Dateisystem::Aufloesen(bild.File_Path);
        if (QFileInfo(pfad).isDir() && !ImProgrammordner(pfad)) return QFileInfo(pfad).absoluteFilePath();
    }
    return Startordner();
}

} // namespace

frmBild::frmBild(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBild"));
    setWindowTitle(QStringLiteral("Bilder und Grafiken"));

    TabStripSchrift = new QTabWidget(this);
    TabStripSchrift->setObjectName(QStringLiteral("TabStripSchrift"));
    TabStripSchrift->addTab(Dateiseite(), QStringLiteral("Bilddatei"));
    TabStripSchrift->setTabToolTip(0, QStringLiteral("Bestimmen der Bilddatei"));
    TabStripSchrift->addTab(Korrekturseite(), QStringLiteral("Korrekturen"));
    TabStripSchrift->setTabToolTip(1, QStringLiteral("Einstellen von Helligkeit, Kontrast und Farben"));
    TabStripSchrift->addTab(Effektseite(), QStringLiteral("Effekte"));
    TabStripSchrift->setTabToolTip(2, QStringLiteral("Drehen des Bildes"));
    TabStripSchrift->setAccessibleName(QStringLiteral("Bilder und Grafiken"));

    Command3 = new QPushButton(QStringLiteral("Ok"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAccessibleName(QStringLiteral("Ok"));
    Command3->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Abbruch"));
    Command1->setAutoDefault(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Command3);
    knoepfe->addWidget(Command1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(TabStripSchrift);
    haupt->addLayout(knoepfe);

    m_protokoll = new Eigenschaftsprotokoll(this, this, [] {
        Protokollart art;
        art.Vorschau = false; // the previews are the imaging control, not a drawing of the renderer
        return art;
    }());

    // TabStripSchrift_Click: "currentChanged" fires for the user's choice and for one from code.
    connect(TabStripSchrift, &QTabWidget::currentChanged, this, [this](int) { TabStripSchrift_Click(); });
    // Check1_Click/Check2_Click: "toggled" fires on every change; the controls are loaded blocked.
    connect(Check1, &QCheckBox::toggled, this, [this](bool) { Check1_Click(); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool) { Check2_Click(); });
    // Slider1_Change, Slider2_Change: "valueChanged" fires on every change, keyboard included, and
    // on a value set from code, which the rotation box and slider rely on to follow each other.
    for (int i = 0; i < Bildreglerzahl; ++i)
        connect(Slider1[size_t(i)], &QSlider::valueChanged, this, [this, i](int) { Slider1_Change(i); });
    connect(Slider2, &QSlider::valueChanged, this, [this](int) { Slider2_Change(); });
    // Slider3_Click: the shear reacts to the user only; it is loaded blocked.
    connect(Slider3, &QSlider::valueChanged, this, [this](int) { Slider3_Click(); });
    // Text1_Change: "textChanged" fires for typing and for a text set from code, as the legacy event.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Command3, &QPushButton::clicked, m_protokoll, &Eigenschaftsprotokoll::Ok);
    connect(Command1, &QPushButton::clicked, m_protokoll, &Eigenschaftsprotokoll::Abbrechen);
}

QWidget* frmBild::Dateiseite() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Frame1_1"));

    m_ordnermodell = new QFileSystemModel(this);
    m_ordnermodell->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_ordnermodell->setRootPath(QString());
    Dir1 = new QTreeView(seite);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QStringLiteral("Ordner"));
    Dir1->setModel(m_ordnermodell);
    for (int spalte = 1; spalte < m_ordnermodell->columnCount(); ++spalte)
        Dir1->hideColumn(spalte);
    Dir1->header()->hide();

    m_dateimodell = new QFileSystemModel(this);
    m_dateimodell->setFilter(QDir::Files);
    m_dateimodell->setNameFilters(Bildmuster);
    m_dateimodell->setNameFilterDisables(false);
    File1 = new QListView(seite);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Dateien"));
    auto* nurDateien = new NurDateien(this);
    nurDateien->setSourceModel(m_dateimodell);
    File1->setModel(nurDateien);

    LabelFormate =
        new QLabel(QString::fromUtf8("Unterstützte Formate: *.bmp, *.jpg, *.png, *.wmf, *.pcx"), seite);
    Lead1[1] = new LeadAnzeige(seite);
    Lead1[1]->setObjectName(QStringLiteral("Lead1_1"));

    auto* listen = new QHBoxLayout;
    listen->addWidget(Dir1, 1);
    listen->addWidget(File1, 1);
    auto* links = new QVBoxLayout;
    links->addLayout(listen, 1);
    links->addWidget(LabelFormate);
    auto* layout = new QHBoxLayout(seite);
    layout->addLayout(links, 3);
    layout->addWidget(Lead1[1], 2);

    // Dir1_Change: the user chose a folder; the file list follows it.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!m_laedt && index.isValid()) OrdnerSetzen(m_ordnermodell->filePath(index));
            });
    // File1_Click: a click or a key that moves the list's selection; the element's own file
    // selected while the dialog loads does not count.
    connect(File1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!m_laedt && index.isValid())
                    File1_Click(m_dateimodell->fileName(Dateiliste(File1)->mapToSource(index)));
            });
    // The list fills in the background; the element's file is marked once its folder is read.
    connect(m_dateimodell, &QFileSystemModel::directoryLoaded, this,
            [this](const QString&) { DateiMarkieren(); });
    return seite;
}

QWidget* frmBild::Korrekturseite() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Frame1_2"));
    auto* korrekturen = new QGroupBox(QStringLiteral("Bildkorrekturen"), seite);
    auto* raster = new QGridLayout(korrekturen);
    for (int i = 0; i <= 4; ++i) {
        const Reglerart& r = Bildregler(i);
        const QString text = QString::fromUtf8(r.Beschriftung);
        Slider1[size_t(i)] =
            Regler(korrekturen, QStringLiteral("Slider1_%1").arg(i), text, r.Minimum, r.Maximum);
        Zeile(raster, text, Slider1[size_t(i)]);
    }
    auto* farben = new QGroupBox(QStringLiteral("Farben"), seite);
    Check2 = new QCheckBox(QStringLiteral("Invertiert"), farben);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setAccessibleName(QStringLiteral("Invertiert"));
    Check1 = new QCheckBox(QStringLiteral("Graustufen"), farben);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(QStringLiteral("Graustufen"));
    auto* farblayout = new QVBoxLayout(farben);
    farblayout->addWidget(Check2);
    farblayout->addWidget(Check1);

    Lead1[2] = new LeadAnzeige(seite);
    Lead1[2]->setObjectName(QStringLiteral("Lead1_2"));
    auto* links = new QVBoxLayout;
    links->addWidget(korrekturen);
    links->addWidget(farben);
    links->addStretch();
    auto* layout = new QHBoxLayout(seite);
    layout->addLayout(links, 3);
    layout->addWidget(Lead1[2], 2);
    return seite;
}

QWidget* frmBild::Effektseite() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Frame1_3"));
    auto* effekte = new QGroupBox(QStringLiteral("Bildeffekte"), seite);
    auto* raster = new QGridLayout(effekte);
    for (int i = 5; i <= 6; ++i) {
        const Reglerart& r = Bildregler(i);
        const QString text = QString::fromUtf8(r.Beschriftung);
        Slider1[size_t(i)] = Regler(effekte, QStringLiteral("Slider1_%1").arg(i), text, r.Minimum, r.Maximum);
        Zeile(raster, text, Slider1[size_t(i)]);
    }
    auto* winkel = new QGroupBox(QStringLiteral("Winkel"), seite);
    auto* winkelraster = new QGridLayout(winkel);
    Slider2 = Regler(winkel, QStringLiteral("Slider2"), QStringLiteral("Drehen"), 0, 359);
    Text1 = new QLineEdit(winkel);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Drehwinkel in Grad"));
    Text1->setToolTip(QStringLiteral("Drehwinkel in Grad (0 bis 360)"));
    Text1->setMaxLength(8);
    Text1->setMaximumWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    Zeile(winkelraster, QStringLiteral("Drehen"), Slider2, Text1);
    Slider3 = Regler(winkel, QStringLiteral("Slider3"), QStringLiteral("Trapez"), -45, 45);
    Zeile(winkelraster, QStringLiteral("Trapez"), Slider3);

    Lead1[3] = new LeadAnzeige(seite);
    Lead1[3]->setObjectName(QStringLiteral("Lead1_3"));
    auto* links = new QVBoxLayout;
    links->addWidget(effekte);
    links->addWidget(winkel);
    links->addStretch();
    auto* layout = new QHBoxLayout(seite);
    layout->addLayout(links, 3);
    layout->addWidget(Lead1[3], 2);
    return seite;
}

// ---- Protocol --------------------------------------------------------------------------------

void frmBild::Laden() {
    m_laedt = true;
    m_gewaehlteGroesse.reset();
    {
        QSignalBlocker sperre(TabStripSchrift);
        TabStripSchrift->setCurrentIndex(0);
    }
    // The working copy: every field of the element but the data-bound flag, which stays with it. An
    // element without a file shows no file (it never takes the picture edited last).
    if (const ClassBild* e = Element()) {
        const int16_t gebunden = G.Arbeitsbild.bilddaten;
        G.Arbeitsbild = *e;
        G.Arbeitsbild.bilddaten = gebunden;
    }
    ClassBild& b = G.Arbeitsbild;
    BildNormalisieren(b);

    // The controls show the working copy without running their handlers; the values they would
    // store back are the normalised ones above.
    for (int i = 0; i < Bildreglerzahl; ++i) {
        QSignalBlocker sperre(Slider1[size_t(i)]);
        Slider1[size_t(i)]->setValue(ReglerAnzeige(b, i));
    }
    {
        QSignalBlocker sperre(Slider2);
        Slider2->setValue(b.Rotate == 36000 ? 0 : b.Rotate / 100);
    }
    {
        QSignalBlocker sperre(Text1);
        Text1->setText(Drehtext(b.Rotate));
    }
    {
        QSignalBlocker sperre(Slider3);
        Slider3->setValue(TrapezAnzeige(b));
    }
    for (auto [box, an] : {std::pair{Check1, b.Gray == -1}, std::pair{Check2, b.Invert == -1}}) {
        QSignalBlocker sperre(box);
        box->setChecked(an);
    }
    for (int tab = 1; tab <= 3; ++tab)
        Lead1[size_t(tab)]->Steuerung().Leeren();

    OrdnerSetzen(Bildordner(b));
    m_laedt = false;
    if (!b.File_Name.isEmpty()) Vorschauen();
}

void frmBild::Speichern() {
    ClassBild* e = Element();
    if (!e) return;
    const int16_t gebunden = e->bilddaten;
    *e = G.Arbeitsbild;
    e->bilddaten = gebunden;

    if (!BilddateiVorhanden(e->File)) {
        const ClassRahmen* r = Bildrahmen();
        // A frame of the template or a data-bound one is never removed: it loses its picture.
        const bool bleibt = !r || r->bilddaten != 0 || G.AktRahmen <= G.Vorlagenrahmen;
        QString eingabe;
        Dienste::Frage().Fragen(
            QStringLiteral("Hinweis"),
            bleibt
                ? QString::fromUtf8("Diese Bilddatei existiert nicht. Das Bild wird aus dem Rahmen entfernt!")
                : QString::fromUtf8("Diese Bilddatei existiert nicht. Der Rahmen wird gelöscht!"),
            QStringLiteral("ok"), eingabe);
        if (!bleibt) {
            if (Eigenschaftsprotokoll::NeuenRahmenLoeschen()) Eigenschaftsprotokoll::NeuenRahmenLoeschen()();
            return;
        }
        e->File.clear();
        e->File_Name.clear();
        if (gebunden != 0 || (r && r->bilddaten > 0)) {
            const int satz = int(RundenGerade(G.AktuellerDatensatz));
            if (G.Datentabelle.Gueltig(21, satz)) G.Datentabelle(21, satz) = Wert(QString());
            for (size_t i = 1; i < G.Bildliste.size() && double(i) <= G.AnzahlBild; ++i)
                if (G.Bildliste[i].bilddaten == 1) G.Bildliste[i].File.clear();
            DatensatzAnzeigen();
        }
        return;
    }

    // The next picture, and every file dialog, starts where this one was found.
    StartordnerMerken(BilddateiFinden(e->File));
    // The chosen picture's proportions, now that the choice is confirmed.
    if (ClassRahmen* r = Bildrahmen(); r && m_gewaehlteGroesse) {
        if (auto hoehe = Bildhoehe(r->Breite, m_gewaehlteGroesse->width(), m_gewaehlteGroesse->height()))
            r->Hoehe = *hoehe;
    }

    if (gebunden == 1) {
        const int satz = int(RundenGerade(G.AktuellerDatensatz));
        if (G.Datentabelle.Gueltig(21, satz)) G.Datentabelle(21, satz) = Wert(G.Arbeitsbild.File);
        DatensatzAnzeigen();
        for (size_t i = 1; i < G.Bildliste.size() && double(i) <= G.AnzahlBild; ++i)
            if (G.Bildliste[i].bilddaten == 1) G.Bildliste[i].File = G.Arbeitsbild.File;
    }
}

// ---- File tab --------------------------------------------------------------------------------

QString frmBild::Ordner() const {
    return m_dateimodell->rootPath();
}

void frmBild::OrdnerSetzen(const QString& ordner) {
    const bool laedt = m_laedt;
    m_laedt = true;
    const QModelIndex wurzel = m_dateimodell->setRootPath(ordner);
    // The folder left behind is a row of the new one now: the list filters again.
    Dateiliste(File1)->invalidate();
    File1->setRootIndex(Dateiliste(File1)->mapFromSource(wurzel));
    File1->clearSelection();
    m_laedt = laedt;
    m_ordner = ordner;
    // The tree reads the folder and its parents; it marks the folder once they are read.
    m_ordnermodell->setRootPath(ordner);
    OrdnerZeigen();
    DateiMarkieren();
}

void frmBild::OrdnerZeigen() {
    // The tree reads its folders in the background: the folder is marked and brought into view
    // once its branch is there (again after each folder read until it is).
    const QModelIndex ort = m_ordnermodell->index(m_ordner);
    if (!ort.isValid()) return;
    if (Dir1->currentIndex() != ort) {
        const bool laedt = m_laedt;
        m_laedt = true;
        for (QModelIndex oben = ort.parent(); oben.isValid(); oben = oben.parent())
            Dir1->expand(oben);
        Dir1->setCurrentIndex(ort);
        Dir1->expand(ort);
        m_laedt = laedt;
    }
    QTimer::singleShot(0, this,
                       [this] { Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtCenter); });
}

void frmBild::DateiMarkieren() {
    // The element's file, compared exactly, when it lies in the folder shown.
    const ClassBild& b = G.Arbeitsbild;
    if (b.File_Name.isEmpty()) return;
    const QString pfad = QDir(Ordner()).filePath(b.File_Name);
    const QModelIndex datei = m_dateimodell->index(pfad);
    if (!datei.isValid() || m_dateimodell->fileName(datei) != b.File_Name) return;
    const QModelIndex index = Dateiliste(File1)->mapFromSource(datei);
    if (!index.isValid()) return;
    if (File1->currentIndex() == index) return;
    const bool laedt = m_laedt;
    m_laedt = true;
    File1->setCurrentIndex(index);
    File1->scrollTo(index);
    m_laedt = laedt;
}

void frmBild::File1_Click(const QString& name) {
    ClassBild& b = G.Arbeitsbild;
    const QString ordner = Ordner();
    b.File_Path = QDir::toNativeSeparators(ordner);
    b.File_Name = name;
    b.File = QDir::toNativeSeparators(QDir(ordner).filePath(name));
    const QStorageInfo laufwerk(ordner);
    b.File_Dir = laufwerk.isValid() ? laufwerk.rootPath() : QDir::rootPath();
    // A file chosen is a new attempt: one that cannot be read says why, every time it is chosen.
    ZeichenfehlerVergessen(b.File);
    Vorschauen();
    // The proportions are taken from the picture as the imaging control reports it; they reach
    // the frame only on OK. A picture that could not be read has no size.
    const Lead& l = Lead1[1]->Steuerung();
    if (BilddateiVorhanden(b.File) && l.HatBild())
        m_gewaehlteGroesse = QSize(l.BitmapWidth(), l.BitmapHeight());
    else
        m_gewaehlteGroesse = QSize();
}

// ---- Handlers --------------------------------------------------------------------------------

void frmBild::Vorschauen() {
    const int tab = TabStripSchrift->currentIndex() + 1;
    if (tab < 1 || tab > 3) return;
    BildLaden(G.Arbeitsbild, Lead1[size_t(tab)]->Steuerung());
}

void frmBild::TabStripSchrift_Click() {
    Vorschauen();
}

void frmBild::Check1_Click() {
    G.Arbeitsbild.Gray = Check1->isChecked() ? -1 : 0;
    Vorschauen();
}

void frmBild::Check2_Click() {
    G.Arbeitsbild.Invert = Check2->isChecked() ? -1 : 0;
    Vorschauen();
}

void frmBild::Slider1_Change(int index) {
    ReglerSetzen(G.Arbeitsbild, index, Slider1[size_t(index)]->value());
    Vorschauen();
}

void frmBild::Slider2_Change() {
    DrehreglerSetzen(G.Arbeitsbild, Slider2->value());
    // Runs the box's handler when the text changes; box and slider follow each other until
    // neither changes.
    Text1->setText(Drehtext(G.Arbeitsbild.Rotate));
    Vorschauen();
}

void frmBild::Slider3_Click() {
    TrapezSetzen(G.Arbeitsbild, Slider3->value());
    Vorschauen();
}

namespace {
// The rotation box takes whole degrees: an opened picture shows its rotation in whole degrees, so a
// fraction would be gone at the next opening. 360 is the full turn the box keeps.
const Zahlbereich Drehbereich{0, 360, 0};
} // namespace

bool frmBild::Pruefen() {
    return KastenAnnehmen(Text1, Text1->accessibleName(), Drehbereich, windowTitle()).has_value();
}

void frmBild::Text1_Change() {
    // Only a rotation the box can hold is taken while typing; anything else is refused on OK.
    if (!KastenwertBeimTippen(Text1->text(), Drehbereich)) return;
    const Dreheingabe d = DrehungGetippt(Text1->text());
    G.Arbeitsbild.Rotate = d.Rotate;
    // The slider follows without writing its whole degrees back into the box; it ends at 359 and
    // stands at 0 for the full turn.
    QSignalBlocker sperre(Slider2);
    Slider2->setValue(d.Rotate == 36000 ? 0 : d.Regler);
    Vorschauen();
}
