#pragma once
// The colour controls that the text and the line dialog share: the frame "Darstellung der Farben"
// with the gradient options OptVerlauf1 to OptVerlauf3, and the frame of the two element colours
// with the grids ImageFarbe(0) and ImageFarbe(1), the swatches Shape1 and Shape2 and the buttons
// ComMehr1 and ComMehr2. They edit Color1, Color2 and ColorCircle of the dialog's working record.
//
// The dialogs differ in one rule each: in the text dialog the second grid switches "kein
// Farbverlauf" to "Farbverlauf links/rechts"; in the line dialog its "Mehr..." button does.

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

class Farbraster;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class Farbsteuerung : public QObject {
public:
    enum class Dialog { Text, Linie };
    // `farbtitel`: the colour frame's caption; `farbe1`: the first grid's label.
    Farbsteuerung(Dialog dialog, const QString& farbtitel, const QString& farbe1, QObject* parent);

    // The fields of the working record and the dialog's preview.
    void Binden(int32_t* color1, int32_t* color2, int16_t* colorCircle, std::function<void()> vorschau);
    // Options and swatches from the working record (the record is already normalised).
    void Laden();

    // ImageFarbe_MouseUp of grid 0 or 1; ComMehr1_Click, ComMehr2_Click.
    void ImageFarbe_MouseUp(int index, int32_t farbe);
    void ComMehr1_Click();
    void ComMehr2_Click();

    QGroupBox* FrameVerlauf;    // "Darstellung der Farben"
    QVBoxLayout* VerlaufLayout; // the line dialog puts its fill check box first
    QGroupBox* FrameFarbe;
    std::array<QRadioButton*, 4> OptVerlauf{}; // 1 to 3
    std::array<Farbraster*, 2> ImageFarbe{};
    QFrame* Shape1;
    QFrame* Shape2;
    QPushButton* ComMehr1;
    QPushButton* ComMehr2;

private:
    void OptVerlauf_Click(int i);

    Dialog m_dialog;
    int32_t* m_color1 = nullptr;
    int32_t* m_color2 = nullptr;
    int16_t* m_colorCircle = nullptr;
    std::function<void()> m_vorschau;
};
