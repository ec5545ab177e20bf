/*
 * Sends the program's message boxes, busy pointer and event yielding to whatever PlatformServices
 * holds, with a standard-error sink as the default and a recording sink for tests. Platform()
 * builds its defaults once, on the first call. The shorthands look it up on every call, so
 * replacing its fields redirects all later calls. A UTF-8 message either goes to a sink's own
 * ShowUtf8 or is turned into the closest Windows-1252 letters and passed to Show.
 */
#include "platform/services.h"

#include <iostream>

#include "platform/cp1252.h"
#include "platform/folders.h"

namespace {

// Nobody can answer on standard error, so each message is printed as UTF-8 and gets the default
// button at once.
class StderrMessages : public MessageSink {
 public:
  MsgAnswer ShowUtf8(const std::string& utf8, MsgButtons buttons, MsgIcon,
                     const std::string&) override {
    std::cerr << utf8 << '\n';
    return Answer(buttons);
  }
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon,
                 const std::string&) override {
    std::cerr << cp1252::ToUtf8(text) << '\n';
    return Answer(buttons);
  }

 private:
  // The default button: YesNoDefaultNo gives No, YesNoCancelDefaultCancel gives Cancel, YesNo and
  // YesNoCancel give Yes, and Ok and OkCancel give Ok.
  static MsgAnswer Answer(MsgButtons buttons) {
    if (buttons == MsgButtons::YesNoDefaultNo) return MsgAnswer::No;
    if (buttons == MsgButtons::YesNoCancelDefaultCancel) return MsgAnswer::Cancel;
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::Ok;
  }
};

}  // namespace

MsgAnswer MessageSink::ShowUtf8(const std::string& utf8, MsgButtons buttons, MsgIcon icon,
                                const std::string& title) {
  // A sink that overrides only Show therefore still receives Windows-1252 text for UTF-8 messages.
  return Show(cp1252::FromUtf8Cercano(utf8), buttons, icon, title);
}

MsgAnswer RecordingMessages::ShowUtf8(const std::string& utf8, MsgButtons buttons, MsgIcon icon,
                                      const std::string& title) {
  const MsgAnswer answer = Show(utf8, buttons, icon, title);
  // Show has just pushed one entry, so back() is this message; the flag must be set after the
  // call, not before.
  shown.back().utf8 = true;
  return answer;
}

MsgAnswer RecordingMessages::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                  const std::string& title) {
  shown.push_back({text, buttons, icon, title});
  if (!answers.empty()) {
    const MsgAnswer a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  // With no queued answer, YesNoDefaultNo gives Yes here, unlike the standard-error sink, which
  // gives No.
  if (buttons == MsgButtons::YesNoCancelDefaultCancel) return MsgAnswer::Cancel;
  return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ||
                 buttons == MsgButtons::YesNoDefaultNo
             ? MsgAnswer::Yes
             : MsgAnswer::Ok;
}

PlatformServices& Platform() {
  // Function-local statics, built on the first call; the configuration folder is looked up once
  // then, and the reference returned stays valid for the life of the program.
  static StderrMessages stderr_messages;
  static FileSettingsStore user_settings(folders::UserConfigFolder());
  static PlatformServices services{&stderr_messages, &user_settings, {}, {}};
  return services;
}

MsgAnswer ShowMessage(const std::string& text, MsgIcon icon, MsgButtons buttons,
                      const std::string& title) {
  return Platform().messages->Show(text, buttons, icon, title);
}

MsgAnswer ShowMessageUtf8(const std::string& utf8, MsgIcon icon, MsgButtons buttons,
                          const std::string& title) {
  return Platform().messages->ShowUtf8(utf8, buttons, icon, title);
}

void YieldToEvents() {
  // An empty std::function means no event loop is installed, so nothing happens.
  if (Platform().yield_to_events) Platform().yield_to_events();
}

void SetBusyPointer(bool busy) {
  if (Platform().set_busy_pointer) Platform().set_busy_pointer(busy);
}
