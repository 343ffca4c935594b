// Key names as they stand on the keys: "Home", "Backspace", "Ctrl+Shift+S", whatever language Qt's texts are in.
#pragma once

#include <QTranslator>

// Qt's Polish texts name keys in words of their own ("Katalog domowy" for Home), which
// no keyboard shows. Installed after Qt's translation, this answers for the key names
// with Qt's own English ones and leaves every other text to the translations below it.
class KeyNamesAsOnTheKeys : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
