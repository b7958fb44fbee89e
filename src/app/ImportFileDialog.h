#pragma once

#include <QFileDialog>
#include <QStringList>

// The open dialog "Choose Images": files of the importable types (any letter case)
// and folders, several at once. Qt's dialogs choose either files or folders, so this
// is Qt's own (not the desktop's) dialog in multi-file mode whose Open button also
// takes the chosen folders instead of opening them; a double click still enters a
// folder. Run it with open() for a window-modal sheet and read chosenPaths() once
// accepted.
class ImportFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit ImportFileDialog(QWidget *parent = nullptr);

    // The chosen files and folders in the dialog's order, links resolved; empty until
    // the dialog is accepted.
    QStringList chosenPaths() const { return m_chosenPaths; }

    void accept() override;

private:
    void closeCompletions();

    QStringList m_chosenPaths;
};
