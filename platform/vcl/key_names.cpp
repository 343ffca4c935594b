// The key names' own texts, untranslated.
#include "platform/vcl/key_names.h"

#include <cstring>

QString KeyNamesAsOnTheKeys::translate(const char* context, const char* sourceText, const char*, int) const
{
    // QKeySequence's names (and the modifiers') are in this context; a null string lets
    // the next translator answer.
    if (context != nullptr && std::strcmp(context, "QShortcut") == 0 && sourceText != nullptr)
        return QString::fromUtf8(sourceText);
    return QString();
}
