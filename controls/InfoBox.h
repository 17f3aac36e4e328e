// Information messages. Messages mark line breaks with "\r"; the window
// layer installs the presenter that shows the box with its OK button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace axilo {

// The message with each "\r" (and each "\r\n") turned into "\n".
std::string InfoBoxText(std::string_view message);

using InfoBoxPresenter = std::function<void(const std::string& text)>;

// Installs the presenter and returns the one it replaces. Without one,
// messages go to the standard error stream.
InfoBoxPresenter SetInfoBoxPresenter(InfoBoxPresenter presenter);

// Shows InfoBoxText(message) through the presenter.
void InfoBox(std::string_view message);

}  // namespace axilo
