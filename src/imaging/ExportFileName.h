#pragma once

#include <QString>

// The name an exported file gets in its folder, from the source's name and the output
// extension of the settings, and the names tried when that one is taken.
class ExportFileName
{
public:
    // fileExtension "ORIGIN" (in any case) keeps the source's extension as written.
    // An extension that cannot be written gives "<name>_<ext>_Not_Supported_For_Output.JPG".
    static ExportFileName forSource(const QString &sourcePath, const QString &fileExtension);

    const QString &name() const { return m_name; }
    // The extension that decides the format ("JPG" for an unsupported one).
    const QString &extension() const { return m_extension; }
    // "public.jpeg", "public.png", ...
    QString typeIdentifier() const;
    // False when the name would not be one file name in the folder: a "/" or NUL
    // carried in from an extension stored in a design file.
    bool isSingleComponent() const;
    // Attempt 0 is the name itself, attempt k "<name without extension>_k.<ext>".
    QString candidate(int attempt) const;

private:
    QString m_base;
    QString m_extension;
    QString m_name;
};
