#pragma once
// What the program's routines ask of the user interface without knowing it:
// message boxes, the busy pointer, yielding to the event loop, and the
// settings store. The program installs the Qt versions at start-up; tests
// install recorders; until then message boxes go to standard error.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings_store.h"

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
// YesNoDefaultNo: Yes and No with No as the default button, for questions
// whose Yes cannot be taken back.
// YesNoCancelDefaultCancel: the three with Cancel as the default, for a
// choice whose Yes writes over something.
enum class MsgButtons {
  Ok,
  OkCancel,
  YesNo,
  YesNoCancel,
  YesNoDefaultNo,
  YesNoCancelDefaultCancel
};
enum class MsgAnswer { Ok, Cancel, Yes, No };

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows `text` (Windows-1252) with the icon and buttons; `title` empty
  // means the application title. Returns the button chosen.
  virtual MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) = 0;
  // The same for a text in UTF-8, which may hold letters Windows-1252
  // lacks (names as a teacher typed them); `title` is still Windows-1252.
  // A sink that cannot show them shows the closest letters it can.
  virtual MsgAnswer ShowUtf8(const std::string& utf8, MsgButtons buttons, MsgIcon icon,
                             const std::string& title);
};

// Records every message and answers from a queue (Ok, Yes or the first
// button when the queue is empty); for tests.
class RecordingMessages : public MessageSink {
 public:
  struct Shown {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
    bool utf8 = false;  // `text` is UTF-8 (ShowUtf8)
  };
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) override;
  MsgAnswer ShowUtf8(const std::string& utf8, MsgButtons buttons, MsgIcon icon,
                     const std::string& title) override;
  std::vector<Shown> shown;
  std::vector<MsgAnswer> answers;  // taken from the front
};

struct PlatformServices {
  MessageSink* messages = nullptr;  // never null after InstallDefaults
  SettingsStore* settings = nullptr;
  std::function<void()> yield_to_events;            // nothing in tests
  std::function<void(bool busy)> set_busy_pointer;  // nothing in tests
};

// The services in force. Defaults: messages to standard error, settings in
// the user's configuration folder, no yielding, no pointer.
PlatformServices& Platform();

// Shorthands used all over the program.
MsgAnswer ShowMessage(const std::string& text, MsgIcon icon = MsgIcon::Exclamation,
                      MsgButtons buttons = MsgButtons::Ok, const std::string& title = {});
MsgAnswer ShowMessageUtf8(const std::string& utf8, MsgIcon icon = MsgIcon::Exclamation,
                          MsgButtons buttons = MsgButtons::Ok, const std::string& title = {});
void YieldToEvents();
void SetBusyPointer(bool busy);
