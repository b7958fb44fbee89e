#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class QTextDocument;

// A text object's styled text as a plain value that any thread may read: paragraphs of
// runs, each with the properties of its format. Undo records and canvas snapshots keep
// text in this form, never as a document, so whoever draws or restores it builds a
// document of its own.
class RichText
{
public:
    struct Run
    {
        QString text;
        QMap<int, QVariant> format;

        bool operator==(const Run &other) const { return text == other.text && format == other.format; }
    };

    struct Paragraph
    {
        QMap<int, QVariant> blockFormat;
        // The character format of the paragraph itself, which typing into it starts with.
        QMap<int, QVariant> charFormat;
        QList<Run> runs;

        bool operator==(const Paragraph &other) const
        {
            return blockFormat == other.blockFormat && charFormat == other.charFormat && runs == other.runs;
        }
    };

    RichText() = default;

    static RichText fromDocument(const QTextDocument &document);
    // Replaces the document's content; the document's own settings stay.
    void writeTo(QTextDocument &document) const;

    const QList<Paragraph> &paragraphs() const { return m_paragraphs; }
    QString plainText() const;
    bool isEmpty() const;

    bool operator==(const RichText &other) const { return m_paragraphs == other.m_paragraphs; }
    bool operator!=(const RichText &other) const { return !(*this == other); }

private:
    QList<Paragraph> m_paragraphs;
};
