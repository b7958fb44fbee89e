#include "app/ImportFileDialog.h"

#include "platform/Localization.h"
#include "records/AppGlobals.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The dialog's name filters ignore letter case, so one pattern covers "x.jpg" and "x.JPG".
QString importNameFilter()
{
    QStringList patterns;
    for (const QString &type : arrayImportFileTypes())
        patterns.append(QStringLiteral("*.") + type.toLower());
    return Localization::text("Images") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

ImportFileDialog::ImportFileDialog(QWidget *parent)
    : QFileDialog(parent, QStringLiteral("Choose Images"))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilter(importNameFilter());
    setSizeGripEnabled(true);
}

void ImportFileDialog::accept()
{
    QStringList chosen;
    for (const QString &path : selectedFiles()) {
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (!resolved.isEmpty())
            chosen.append(resolved);
    }
    if (chosen.isEmpty())
        return;
    m_chosenPaths = chosen;
    closeCompletions();
    QDialog::accept();
}

// Return in the name field can accept while its list of completions is open; the list is
// a window of its own and would stay on the screen after the dialog.
void ImportFileDialog::closeCompletions()
{
    const auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name != nullptr && name->completer() != nullptr)
        name->completer()->popup()->hide();
}
