#include "mainwindow/Dateidialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString Dateidialoge::Oeffnen(const QString& titel, const QString& filter, const QString& name) {
    return Waehlen(false, titel, filter, name);
}

QString Dateidialoge::Speichern(const QString& titel, const QString& filter, const QString& name) {
    return Waehlen(true, titel, filter, name);
}

QString Dateidialoge::Waehlen(bool speichern, const QString& titel, const QString& filter,
                              const QString& name) {
    QFileDialog d(m_eltern, titel);
    d.setObjectName(QStringLiteral("dlgCommonDialog"));
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program's own file names carry upper and lower case as typed; no suffix is added.
    d.setDefaultSuffix(QString());
    const QStringList filter_ = Namensfilter(filter);
    if (!filter_.isEmpty()) d.setNameFilters(filter_);
    d.setDirectory(m_ordner.isEmpty() ? QDir::currentPath() : m_ordner);
    if (!name.isEmpty()) d.selectFile(name);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    const QString gewaehlt = d.selectedFiles().constFirst();
    m_ordner = QFileInfo(gewaehlt).absolutePath();
    return gewaehlt;
}
