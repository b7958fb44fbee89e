// Feeds arbitrary bytes to the property-list reader. Whatever it accepts must be
// written back and read again as an equal value.
#include "platform/PropertyList.h"

#include <QByteArray>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariant value = PropertyList::fromXml(input);
    if (!value.isValid())
        return 0;
    const QByteArray written = PropertyList::toXml(value);
    if (written.isEmpty())
        return 0;
    if (PropertyList::toXml(PropertyList::fromXml(written)) != written)
        std::abort();
    return 0;
}
