#pragma once

#include <QObject>

class QLineEdit;

// How a panel's field reports its editing, the same for every panel. A number field drops
// every typed or pasted character outside its allowed set (FieldCharacterFilter). A typed
// value is committed when the editing ends with Return (QLineEdit::returnPressed, never
// editingFinished): an edit ended any other way (Tab, a click elsewhere, the window losing
// the focus) is dropped, and the typed text stays in the field until the panel shows its
// model again. Two kinds of field commit more often: see Commit.
class PanelFieldInput : public QObject
{
    Q_OBJECT

public:
    enum class Commit {
        // Return only: the rule of the panels.
        OnReturn,
        // Return, and also every change the user makes: the Output tab's folder level, DPI
        // and copyright fields.
        OnReturnAndEveryChange,
        // However the editing ends, by Return or otherwise: the collage layout panel's
        // ratio fields.
        OnAnyEnd,
    };

    // The input belongs to the field (it is the field's child).
    static PanelFieldInput *attach(QLineEdit *field, Commit commit = Commit::OnReturn);
    static PanelFieldInput *attachFiltered(QLineEdit *field, const QString &allowedCharacters,
                                           Commit commit = Commit::OnReturn);

    QLineEdit *field() const { return m_field; }
    Commit commit() const { return m_commit; }

Q_SIGNALS:
    // The user's first change since the field last committed or lost the focus.
    void editingBegan();
    // The field's text is to be applied now.
    void committed();

private:
    PanelFieldInput(QLineEdit *field, Commit commit);

    void userChangedText();
    void returnPressed();
    void editingFinished();

    QLineEdit *m_field;
    Commit m_commit;
    bool m_editing = false;
    bool m_endedByReturn = false;
};
