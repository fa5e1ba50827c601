#pragma once
// The main window: menus, the toolbars Toolbar1, Toolbar3, Toolbar4 and Toolbar5, the side panels
// Frame1(1 to 9) with the data fields Text1(1 to 30) and the calendar panel, the status bar and the
// page canvas PictureSeite with its rulers in the scroll viewport VSView.
// Controls keep their legacy names as object names; control arrays are Name_Index ("Text1_21",
// "Frame1_4", "Toolbar3_2"), their members here keep the legacy indices with slot 0 unused.

#include "model/Dienste.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class Ansichtsbefehle;
class AufAb;
class Datenpanel;
class Panelschalter;
class Textleiste;
class frmDrucken;
class Kalenderpanel;
class Lineal;
class QAction;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;
class Seitenleinwand;

class frmMain : public QMainWindow, public Hauptansicht {
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Hauptansicht
    void Zeigen() override;
    void RahmenMarkieren() override;
    void ZoomAnwenden() override;
    void DatenfeldAnzeigen(int index) override;
    void SeitenzahlAnzeigen() override;
    void KalenderpanelAnzeigen() override;
    void Statuszeile(const QString& text) override;
    void Mauszeiger(int form) override;
    void Aktivieren(bool an) override;
    void Neuzeichnen() override;
    void Entladen() override;
    void ProzessBeenden() override;
    // The marker Rahmen of the canvas, so that the selection handles follow it.
    QRectF Auswahlrahmen() const override;

    // File > Print and the "Drucken" button: the print dialog, without waiting.
    void mnuFilePrint_Click();
    // The print dialog, made once by the load handler; nullptr before it.
    frmDrucken* Druckdialog() const { return m_drucken; }
    // The calendar panel's commands.
    Kalenderpanel* Kalender() const { return m_kalender; }

    // A plain click on the canvas at (x, y) twips: the next visible frame under it becomes current.
    void RahmenAuswaehlen(float x, float y);
    // Pressed states and font boxes of the text toolbar from the current text element.
    void TextleisteAktualisieren();
    // The settings file that receives the window rectangle at close (an INI file); empty: the
    // user's settings of the program.
    void RegistrierungSetzen(const QString& iniDatei) { m_registrierung = iniDatei; }

    // A toolbar button by its key (Toolbar1, Toolbar3) or its position as text (Toolbar4, Toolbar5).
    QAction* Knopf(QToolBar* leiste, const QString& schluessel) const;
    QAction* Menuepunkt(const QString& name) const;

    // Canvas
    QScrollArea* VSView = nullptr;
    Seitenleinwand* PictureSeite = nullptr;
    Lineal* PictureLinealX = nullptr;
    Lineal* PictureLinealY = nullptr;
    QToolButton* Commandzoom = nullptr;
    // Toolbars
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar3 = nullptr;
    QToolBar* Toolbar4 = nullptr;
    QToolBar* Toolbar5 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QWidget* Frame2 = nullptr;
    QLineEdit* TextBild = nullptr;
    QLineEdit* TextSeite = nullptr;
    AufAb* UpDownSeite = nullptr;
    QMenu* PopSchrift = nullptr;
    // Side panels and the card and label data fields
    std::array<QWidget*, 10> Frame1{};
    // Whether side panel `i` is visible by its own flag, also while another panel covers it (only
    // the front one of the visible panels is shown).
    bool PanelSichtbar(int i) const;
    std::array<QLineEdit*, 31> Text1{};
    std::array<QLabel*, 21> Label{};  // 1 to 20: the fixed texts
    std::array<QLabel*, 28> Label1{}; // 18 to 27: the data fields 30 down to 21
    QLineEdit* TextSuchen = nullptr;
    QLineEdit* TextData = nullptr;
    QListWidget* List1 = nullptr;
    // Calendar panel
    QCalendarWidget* MonthView1 = nullptr;
    QCalendarWidget* MonthView2 = nullptr;
    QLineEdit* TextTermin = nullptr;
    QLineEdit* TextFeiertag = nullptr;
    QLabel* PictureTextfarbe = nullptr;
    QLabel* PictureHintergrundfarbe = nullptr;
    QLabel* PictureFeiertagSchrift = nullptr;
    QLabel* PictureFeiertagBack = nullptr;
    QComboBox* ComboJahr = nullptr;
    std::array<QPushButton*, 8> CommandTyp{};
    QComboBox* ComboVariante = nullptr;
    QLineEdit* TextTitel = nullptr;
    QLineEdit* TextUnterschrift = nullptr;
    QComboBox* ComboMonat = nullptr;
    QLineEdit* Textbilddatei = nullptr;
    QLineEdit* TextBildbeschreibung = nullptr;
    QLabel* LeadZedazori = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void MenuesAufbauen();
    void LeistenAufbauen();
    void PanelsAufbauen();
    QWidget* FeldPanel(int panel, int ersterText);
    QWidget* DatenPanel();
    void KalenderPanelsAufbauen();
    // The file, export and help commands and the main toolbar's openers (frmMainDatei.cpp).
    void DateibefehleVerbinden();
    // "&Neu" and the button "Neu"; in the calendar edition also the panel's boxes emptied.
    void Neu();

    void Form_Load();
    void KalenderEinrichten();
    void Startdokument();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    void AktivierungAnfordern();
    void ZoomEinpassen();
    void FensterrechteckSchreiben();
    void Text1_GotFocus(int index);
    void Freigeben(QObject* steuerelement, bool an);
    void Typknoepfe();
    // A screen pass of the renderer, unless a print run is under way: the canvas then keeps its
    // picture.
    void LeinwandZeichnen();
    // Tells the screen canvas what the viewport shows of the page; a part it does not hold yet is
    // drawn when drawing is allowed now.
    void SichtbarMelden(bool zeichnen = true);

    QLabel* m_panel[4] = {};
    QString m_registrierung;
    QString m_fehlendeStartdatei;
    bool m_aktivierungAngefordert = false;
    bool m_gezeigt = false;
    bool m_entladen = false;
    frmDrucken* m_drucken = nullptr; // a window of its own, owned by this window
    Kalenderpanel* m_kalender = nullptr;

public:
    // The commands of each area, children of this window.
    Ansichtsbefehle* Ansicht = nullptr;
    Textleiste* Textformat = nullptr;
    Datenpanel* Daten = nullptr;
    Panelschalter* Schalter = nullptr;
};
