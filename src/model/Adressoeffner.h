#pragma once
// Opens an address with the desktop's default handler: a web page in the browser, a "mailto:"
// address in the mail program, a file in the application that handles its type. The window
// registers the desktop's handler; tests register a recorder; without a registration nothing is
// opened.

#include <QString>

class Adressoeffner {
public:
    virtual ~Adressoeffner() = default;
    // `adresse` is a URL ("https:", "mailto:", "file:"); false when nothing could open it.
    virtual bool Oeffnen(const QString& adresse) = 0;
};

namespace Dienste {
Adressoeffner& Adresse();
void AdressoeffnerSetzen(Adressoeffner* oeffner); // nullptr: nothing is opened
} // namespace Dienste
