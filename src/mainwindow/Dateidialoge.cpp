#include "mainwindow/Dateidialoge.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QLineEdit>

namespace {

// Qt's file list writes sizes and dates in the system's language ("15 Dec 2026"); the program's
// dialogs write them in German, like everything else in them.
class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int rolle) const override {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rolle != Qt::DisplayRole || !dateien || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, rolle);
        const QModelIndex quelle = mapToSource(index);
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        if (index.column() == 3) return deutsch.toString(dateien->lastModified(quelle), QLocale::ShortFormat);
        // A folder has no size in the list.
        return dateien->isDir(quelle) ? QIdentityProxyModel::data(index, rolle)
                                      : QVariant(deutsch.formattedDataSize(dateien->size(quelle)));
    }
};

// Qt's own dialog, also where the desktop offers one of its own: it speaks the program's German
// whatever the system's language, and lets the save dialog add the ending before it asks whether
// an existing file is to be replaced.
class Dateidialog : public QFileDialog {
public:
    Dateidialog(QWidget* eltern, const QString& titel, bool speichern, const QString& filter)
        : QFileDialog(eltern, titel), m_speichern(speichern), m_filter(filter) {
        setObjectName(QStringLiteral("dlgCommonDialog"));
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The ending comes from Speichername, which knows every ending the filter offers.
        setDefaultSuffix(QString());
        const QStringList filter_ = Namensfilter(filter);
        if (!filter_.isEmpty()) setNameFilters(filter_);
        setProxyModel(new DeutscheDateiliste(this));
    }

protected:
    void accept() override {
        const QStringList gewaehlt = selectedFiles();
        if (m_speichern && !gewaehlt.isEmpty() && !QFileInfo(gewaehlt.constFirst()).isDir()) {
            // The typed name becomes the name written, so that the question whether to replace a
            // file asks about the file that will be replaced.
            const QString name = Speichername(gewaehlt.constFirst(), m_filter, selectedNameFilter());
            // The ending goes into the name box as typed (a folder typed before the name stays);
            // selectFile would leave the box alone while it has the focus.
            auto* feld = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name != gewaehlt.constFirst() && feld)
                feld->setText(feld->text() + name.mid(gewaehlt.constFirst().size()));
            else if (name != gewaehlt.constFirst())
                selectFile(name);
        }
        QFileDialog::accept();
    }

private:
    bool m_speichern;
    QString m_filter;
};

} // namespace

QString Dateidialoge::Oeffnen(const QString& titel, const QString& filter, const QString& name) {
    return Waehlen(false, titel, filter, name).Datei;
}

Speicherwahl Dateidialoge::Speichern(const QString& titel, const QString& filter, const QString& name) {
    return Waehlen(true, titel, filter, name);
}

Speicherwahl Dateidialoge::SpeichernOhneErsetzenFrage(const QString& titel, const QString& filter,
                                                      const QString& name) {
    return Waehlen(true, titel, filter, name, false);
}

Speicherwahl Dateidialoge::Waehlen(bool speichern, const QString& titel, const QString& filter,
                                   const QString& name, bool ersetzenFragen) {
    // The dialog belongs to the window the user works in: the print dialog asks for its PDF file
    // while the main window is shut.
    QWidget* aktiv = QApplication::activeWindow();
    Dateidialog d(aktiv ? aktiv : m_eltern, titel, speichern, filter);
    d.setOption(QFileDialog::DontConfirmOverwrite, !ersetzenFragen);
    // The folder the user chose last, or the user's own; a name proposed in the program folder is
    // proposed there by its name alone (a name with a folder of the user's goes to that folder).
    d.setDirectory(Startordner());
    const QString vorschlag = Dateivorschlag(name);
    if (!vorschlag.isEmpty()) d.selectFile(vorschlag);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    const QString gewaehlt = d.selectedFiles().constFirst();
    StartordnerMerken(gewaehlt);
    return {gewaehlt, d.selectedNameFilter()};
}
