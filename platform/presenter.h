#pragma once
// Every modal box, prompt and file dialog of the system is answered through the
// presenter. The standard presenter shows the real dialog; a scripted presenter
// answers from a queue and keeps what was asked, so that no run ever blocks on a box
// that nobody can see.
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace platform {

struct PromptRequest {
  QString kind;         // which box or prompt: "aviso", "simnao", "pergunta", "lista", ...
  QString caption;      // window caption
  QString text;         // the message
  QStringList buttons;  // button texts, in order
  QStringList items;    // the choices of a list box
  QString value;        // text shown in the answer field, or a starting folder or file
};

struct PromptAnswer {
  int button = -1;    // index into PromptRequest::buttons; -1 when closed (Esc, close box)
  QString text;       // typed answer, chosen file or folder
  QList<int> chosen;  // positions of the ticked items of a list
};

class Presenter {
public:
  virtual ~Presenter() = default;
  // Answers one request. `show` runs the real dialog and returns what the user did.
  virtual PromptAnswer present(const PromptRequest& request, const std::function<PromptAnswer()>& show) = 0;
};

// The presenter in use. Without a GUI application it answers every request as
// closed instead of showing anything.
Presenter& presenter();
// Installs a presenter (not owned); nullptr restores the standard one.
void setPresenter(Presenter* p);

// Answers from a queue; with the queue empty, the request counts as closed.
class ScriptedPresenter : public Presenter {
public:
  PromptAnswer present(const PromptRequest& request, const std::function<PromptAnswer()>& show) override;
  void push(PromptAnswer answer) { answers_.push_back(std::move(answer)); }
  void pushButton(int button) { push(PromptAnswer{button, {}, {}}); }
  void pushText(int button, const QString& text) { push(PromptAnswer{button, text, {}}); }
  // When set, requests with an empty queue run the real dialog instead.
  void setShowWhenEmpty(bool on) { showWhenEmpty_ = on; }
  const QList<PromptRequest>& requests() const { return requests_; }
  void clear() {
    answers_.clear();
    requests_.clear();
  }

private:
  std::deque<PromptAnswer> answers_;
  QList<PromptRequest> requests_;
  bool showWhenEmpty_ = false;
};

// Installs a presenter for the lifetime of the guard.
class PresenterGuard {
public:
  explicit PresenterGuard(Presenter* p) { setPresenter(p); }
  ~PresenterGuard() { setPresenter(nullptr); }
  PresenterGuard(const PresenterGuard&) = delete;
  PresenterGuard& operator=(const PresenterGuard&) = delete;
};

}  // namespace platform
