/*
 * Cleans the text in place while validating it, rather than refusing the edit.
 */
#include "panels/FieldCharacterFilter.h"

FieldCharacterFilter::FieldCharacterFilter(const QString &allowedCharacters, QObject *parent)
    : QValidator(parent), m_allowedCharacters(allowedCharacters)
{
}

QValidator::State FieldCharacterFilter::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    int droppedBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (m_allowedCharacters.contains(input.at(i)))
            kept.append(input.at(i));
        else if (i < pos)
            ++droppedBeforeCursor;
    }
    input = kept;
    pos -= droppedBeforeCursor;
    // Acceptable even for an empty result, because QLineEdit holds back returnPressed while its
    // validator does not accept the text.
    return Acceptable;
}
