#pragma once
// The Qt versions of the platform services: real message boxes, the busy
// pointer and yielding to Qt's event loop.

#include <QString>
#include <string>

#include "platform/services.h"

class QWidget;

class QtMessages : public MessageSink {
 public:
  // `default_title` is the application title used when a message has none.
  explicit QtMessages(std::string default_title) : default_title_(std::move(default_title)) {}
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) override;
  MsgAnswer ShowUtf8(const std::string& utf8, MsgButtons buttons, MsgIcon icon,
                     const std::string& title) override;
  void SetDefaultTitle(std::string title) { default_title_ = std::move(title); }

 private:
  MsgAnswer Mostrar(const QString& texto, MsgButtons buttons, MsgIcon icon,
                    const std::string& title);

  std::string default_title_;
};

// Installs `messages`, the busy pointer and the event-loop yield into
// Platform(). Needs a QApplication.
void InstallQtServices(QtMessages* messages);
