#pragma once
// Reads the entries of a zip archive for the tests (libzip).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <zip.h>

struct Zipdatei {
    QStringList Namen; // in archive order
    QList<QByteArray> Inhalte;
    QList<bool> Gepackt;

    bool Lesen(const QString& pfad) {
        int code = 0;
        zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &code);
        if (!z) return false;
        const zip_int64_t n = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            zip_stat_index(z, zip_uint64_t(i), 0, &st);
            QByteArray daten(qsizetype(st.size), '\0');
            zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
            if (!f) {
                zip_close(z);
                return false;
            }
            zip_fread(f, daten.data(), st.size);
            zip_fclose(f);
            Namen << QString::fromUtf8(st.name);
            Inhalte << daten;
            Gepackt << (st.comp_method != ZIP_CM_STORE);
        }
        zip_close(z);
        return true;
    }
    QByteArray Inhalt(const QString& name) const {
        const qsizetype i = Namen.indexOf(name);
        return i < 0 ? QByteArray() : Inhalte[i];
    }
};
