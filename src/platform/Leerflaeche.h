#pragma once
// A surface that takes every call and draws nothing: a pass runs its steps on it (and leaves the
// state they leave) where nothing is to be drawn. It can stand in for another surface with that
// one's resolution, size and kind, so that what the pass computes from them comes out the same.

#include "platform/Zeichenflaeche.h"

class Leerflaeche : public Zeichenflaeche {
public:
    Leerflaeche() : Zeichenflaeche(96, 96) {}
    explicit Leerflaeche(const Zeichenflaeche& vorbild)
        : Zeichenflaeche(vorbild.AufloesungX(), vorbild.AufloesungY()), m_drucker(vorbild.IstDrucker()),
          m_groesse(vorbild.Pixelgroesse()) {}
    bool IstDrucker() const override { return m_drucker; }
    QSize Pixelgroesse() const override { return m_groesse; }

protected:
    Schriftmass Messen(const LogFont&, const QString&) const override { return {}; }
    void MaleFlaeche() override {}
    void MaleRechteck(const QRect&) override {}
    void MaleEllipse(const QRect&) override {}
    void MaleLinienzug(const std::vector<QPoint>&, bool) override {}
    void MaleText(const QPoint&, const LogFont&, const QStringList&) override {}
    void MaleBild(const QRect&, const QImage&) override {}
    void GroesseAendern(const QSize& pixel) override { m_groesse = pixel; }

private:
    bool m_drucker = false;
    QSize m_groesse{1, 1};
};
