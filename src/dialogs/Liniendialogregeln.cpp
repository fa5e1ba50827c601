#include "dialogs/Liniendialogregeln.h"

#include "dialogs/Schriftdialogregeln.h"

ClassLinie LiniendialogNormalisieren(const ClassLinie& e) {
    ClassLinie a = e;
    a.Fuellung = e.Fuellung != 0 ? -1 : 0;
    a.ColorCircle = e.ColorCircle == 0 || e.ColorCircle == 1 ? e.ColorCircle : 2;
    a.ShadowAngle = GetippterSchattenwinkel(QString::number(WinkelAusDatei(e.ShadowAngle))).Wert;
    return a;
}

int Formbild(int form) {
    return form >= 1 && form <= 18 ? form : 0;
}

QString Formname(int i) {
    static const char* namen[] = {"",
                                  "waagrechte Linie",
                                  "senkrechte Linie",
                                  "Diagonale von links oben nach rechts unten",
                                  "Diagonale von links unten nach rechts oben",
                                  "Kante oben und links",
                                  "Kante unten und links",
                                  "Kante unten und rechts",
                                  "Kante oben und rechts",
                                  "Kanten oben und unten",
                                  "Kanten links und rechts",
                                  "Kreuz",
                                  "Dreieck nach oben",
                                  "Dreieck nach rechts",
                                  "Dreieck nach unten",
                                  "Dreieck nach links",
                                  "Rechteck",
                                  "Raute",
                                  "Ellipse"};
    return i >= 1 && i <= 18 ? QString::fromUtf8(namen[i]) : QString();
}
