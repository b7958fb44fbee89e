/*
 * Turns QLineEdit's signals into editingBegan and committed, as the Commit mode asks. m_editing
 * holds from the user's first change to the end of the edit, and m_endedByReturn carries the
 * Return from returnPressed to the editingFinished after it.
 */
#include "panels/PanelFieldInput.h"

#include "panels/FieldCharacterFilter.h"
#include "platform/Log.h"

#include <QLineEdit>

PanelFieldInput::PanelFieldInput(QLineEdit *field, Commit commit) : QObject(field), m_field(field), m_commit(commit)
{
    // textEdited, unlike textChanged, stays silent when the panel itself calls setText.
    connect(field, &QLineEdit::textEdited, this, &PanelFieldInput::userChangedText);
    connect(field, &QLineEdit::returnPressed, this, &PanelFieldInput::returnPressed);
    connect(field, &QLineEdit::editingFinished, this, &PanelFieldInput::editingFinished);
}

PanelFieldInput *PanelFieldInput::attach(QLineEdit *field, Commit commit)
{
    return new PanelFieldInput(field, commit);
}

PanelFieldInput *PanelFieldInput::attachFiltered(QLineEdit *field, const QString &allowedCharacters, Commit commit)
{
    auto *input = new PanelFieldInput(field, commit);
    // setValidator takes no ownership, so the filter is made a child of the input.
    field->setValidator(new FieldCharacterFilter(allowedCharacters, input));
    return input;
}

void PanelFieldInput::userChangedText()
{
    if (!m_editing) {
        m_editing = true;
        Q_EMIT editingBegan();
    }
    if (m_commit == Commit::OnReturnAndEveryChange)
        Q_EMIT committed();
}

// QLineEdit sends editingFinished right after returnPressed; the flag tells the two
// endings apart there.
void PanelFieldInput::returnPressed()
{
    m_editing = false;
    m_endedByReturn = true;
    // OnAnyEnd waits for editingFinished, which also follows Return; committing here too would
    // report one edit twice.
    if (m_commit != Commit::OnAnyEnd)
        Q_EMIT committed();
}

void PanelFieldInput::editingFinished()
{
    const bool byReturn = m_endedByReturn;
    // Cleared at once, so that a later ending by Tab is not taken for Return.
    m_endedByReturn = false;
    m_editing = false;
    if (m_commit == Commit::OnAnyEnd)
        Q_EMIT committed();
    else if (!byReturn)
        qCDebug(lcOrvalen) << "Return does not be pressed!";
}
