/*
 * Puts a string list on the clipboard in two forms, a JSON array under the program's own type and
 * the strings joined by line feeds, and reads back the first form that fits. Writing and reading
 * go through the two static conversions, which work without a clipboard.
 */
#include "platform/SystemPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMimeData>

#include <optional>

namespace {

// The program's own list, unless the data holds none or something else under its type.
std::optional<QStringList> ownList(const QMimeData *data)
{
    if (!data->hasFormat(Pasteboard::stringListMimeType()))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(data->data(Pasteboard::stringListMimeType()));
    if (!document.isArray())
        return std::nullopt;
    QStringList items;
    for (const QJsonValue &item : document.array()) {
        // One item that is not a string rejects the whole list, and stringsOf then falls back to
        // the text. A valid empty array is still a list and gives no items.
        if (!item.isString())
            return std::nullopt;
        items.append(item.toString());
    }
    return items;
}

} // namespace

QMimeData *SystemPasteboard::mimeDataOf(const QStringList &strings)
{
    auto *data = new QMimeData;
    data->setData(stringListMimeType(), QJsonDocument(QJsonArray::fromStringList(strings)).toJson(QJsonDocument::Compact));
    data->setText(strings.join(QLatin1Char('\n')));
    return data;
}

QStringList SystemPasteboard::stringsOf(const QMimeData *data)
{
    if (data == nullptr)
        return {};
    if (const std::optional<QStringList> items = ownList(data))
        return *items;
    const QString text = data->hasText() ? data->text() : QString();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

bool SystemPasteboard::writeStrings(const QStringList &strings)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    // The clipboard takes ownership of the new object; reading the data back shows whether the
    // program's type really arrived.
    clipboard->setMimeData(mimeDataOf(strings));
    const QMimeData *written = clipboard->mimeData();
    return written != nullptr && written->hasFormat(stringListMimeType());
}

QStringList SystemPasteboard::strings() const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr ? QStringList() : stringsOf(clipboard->mimeData());
}
