/*
 * Holds one process-wide presenter for information messages, normalises their line breaks, and
 * sends each message to the presenter or, when none is installed, to standard error.
 */
#include "InfoBox.h"

#include <cstdio>
#include <utility>

namespace axilo {

namespace {

InfoBoxPresenter& Presenter()
{
    static InfoBoxPresenter presenter;
    return presenter;
}

}  // namespace

std::string InfoBoxText(std::string_view message)
{
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '\r') {
            out += message[i];
            continue;
        }
        out += '\n';
        // "\r\n" counts as one break, so "a\r\nb" and "a\rb" both become "a\nb".
        if (i + 1 < message.size() && message[i + 1] == '\n')
            ++i;
    }
    return out;
}

InfoBoxPresenter SetInfoBoxPresenter(InfoBoxPresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}

void InfoBox(std::string_view message)
{
    const std::string text = InfoBoxText(message);
    if (Presenter())
        Presenter()(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace axilo
