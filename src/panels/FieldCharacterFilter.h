#pragma once

#include <QValidator>

// The keystroke filter of a panel's number field: every typed or pasted character outside
// the allowed set is dropped wherever it stands ("12a3" becomes "123"), and the cursor
// stays after the character it followed. It looks at single characters only, so several
// points or minus signs, anywhere, pass.
class FieldCharacterFilter : public QValidator
{
    Q_OBJECT

public:
    FieldCharacterFilter(const QString &allowedCharacters, QObject *parent);

    QString allowedCharacters() const { return m_allowedCharacters; }
    // Keeps the allowed characters of the text in their order; the cursor position moves
    // back by the characters dropped before it.
    State validate(QString &input, int &pos) const override;

private:
    QString m_allowedCharacters;
};
