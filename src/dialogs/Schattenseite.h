#pragma once
// The shadow page that the text and the line dialog share: the direction compass PicSchattRich(1 to
// 8) with the angle box TextSchattRich, the depth slider SliderSchatten, the type pictures
// PicSchattTyp(1) (block) and PicSchattTyp(2) (blended), and the grids ImageFarbe(2) and
// ImageFarbe(3) with the swatches Shape3, Shape4 and the buttons CommandMehr1, CommandMehr2. It
// edits ShadowAngle, ShadowDeep, ShadowType, ShadowColor1 and ShadowColor2 of the working record.
//
// Picking a shadow colour in a grid makes a shadow visible (depth 10 when there was none); the
// second grid, and in the line dialog also its "Mehr..." button, chooses the blended shadow.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class Farbraster;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

class Schattenseite : public QWidget {
public:
    enum class Dialog { Text, Linie };
    Schattenseite(Dialog dialog, QWidget* parent = nullptr);

    struct Felder {
        int16_t* ShadowAngle = nullptr;
        int16_t* ShadowDeep = nullptr;
        int16_t* ShadowType = nullptr;
        int32_t* ShadowColor1 = nullptr;
        int32_t* ShadowColor2 = nullptr;
    };
    void Binden(const Felder& felder, std::function<void()> vorschau);
    // Controls from the working record, without running their handlers (the record is normalised).
    void Laden();
    // OK: the typed shadow angle; false after telling the user why it is refused.
    bool Pruefen(const QString& titel);

    // The handlers under their legacy names.
    void PicSchattRich_Click(int i);
    void TextSchattRich_Change();
    void PicSchattTyp_Click(int i);
    void SliderSchatten_Change();
    void ImageFarbe_MouseUp(int index, int32_t farbe);
    void CommandMehr1_Click();
    void CommandMehr2_Click();

    // The row beside the preview picture, where the dialog puts it.
    QHBoxLayout* Vorschauzeile;

    std::array<QToolButton*, 9> PicSchattRich{}; // 1 to 8
    QLineEdit* TextSchattRich;
    QSlider* SliderSchatten;
    std::array<QToolButton*, 3> PicSchattTyp{}; // 1, 2
    std::array<Farbraster*, 4> ImageFarbe{};    // 2, 3
    QFrame* Shape3;
    QFrame* Shape4;
    QPushButton* CommandMehr1;
    QPushButton* CommandMehr2;

private:
    void Richtung(int bild);
    void Typ(int bild);
    void Tiefe();

    Dialog m_dialog;
    Felder m_f;
    std::function<void()> m_vorschau;
};
