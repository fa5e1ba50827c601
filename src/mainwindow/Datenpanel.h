#pragma once
// The card and label panels: the record commands and the search of the address panel (Frame1(4)),
// the five layout buttons (Frame1(3)), the sample design list List1 (Frame1(5)) and the two
// "Zurücksetzen" buttons that return to the document as it was when panel 3 or 5 was opened.

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class frmMain;

class Datenpanel : public QObject {
public:
    explicit Datenpanel(frmMain& fenster);

    // What depends on the edition: the layout buttons' tool tips. Called by the window's load.
    void Einrichten();

    void ComData1_Click(); // first record
    void ComData2_Click(); // previous
    void Comdata3_Click(); // next, growing the table after a record with content
    void Comdata4_Click(); // last
    void TextData_LostFocus();
    void Command1_Click(); // search
    void Command2_Click(); // delete, after asking
    void Command3_Click(); // insert
    void Command4_Click(int n);
    void List1_Click(int eintrag);
    // cmdzurücksetzen_Click and cmdzurücksetzen2_Click.
    void Zuruecksetzen();

    // Writes the whole document into the snapshot file of this program run; true when it could.
    bool SchnappschussNehmen();
    // The snapshot file ("test.qxb" in a private temporary folder of the running program).
    QString Schnappschussdatei();

private:
    // After a record command: the record shown, the focus in the first data field, the card drawn.
    void Anzeigen(bool fokus);
    // What a document loaded in place of the page keeps of the page: the snapshot the address
    // records typed since, a sample design the fixed (sender) texts the user typed.
    enum class Behalten { Adressen, Texte };
    // A document loaded for a moment in place of the current one's name: a sample design or the
    // snapshot. The current file name stays what it was.
    void Einspielen(const QString& datei, Behalten behalten);
    frmMain& w;
    std::unique_ptr<QTemporaryDir> m_ordner;
};
