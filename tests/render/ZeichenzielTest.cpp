#include "render/Zeichenziel.h"

#include "model/modinit.h"
#include "platform/Protokollflaeche.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

TEST(Zeichenziel, DruckerVorExportVorCanvas) {
    Programmumgebung umgebung;
    EXPECT_EQ(Zeichenziel(), nullptr);
    Protokollflaeche canvas, export_, drucker(Protokollflaeche::Art::Drucker);
    G.PictureSeite = &canvas;
    G.Lead2 = &export_;
    G.Drucker = &drucker;
    EXPECT_EQ(Zeichenziel(), &canvas);
    G.Exportmodus = -1;
    EXPECT_EQ(Zeichenziel(), &export_);
    G.Druckmodus = -1;
    EXPECT_EQ(Zeichenziel(), &drucker);
    G.Exportmodus = 0;
    EXPECT_EQ(Zeichenziel(), &drucker);
}
