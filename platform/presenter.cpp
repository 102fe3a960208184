/*
 * Routes each prompt to the installed presenter, or to the standard one while the current pointer
 * is null.
 */
#include "platform/presenter.h"

#include <QCoreApplication>

namespace platform {
namespace {

class StandardPresenter : public Presenter {
public:
  PromptAnswer present(const PromptRequest&, const std::function<PromptAnswer()>& show) override {
    const QCoreApplication* app = QCoreApplication::instance();
    // The class is tested by name, which needs no QtWidgets here; without it the answer keeps
    // button -1.
    if (!app || !app->inherits("QApplication") || !show) return {};
    return show();
  }
};

StandardPresenter standardPresenter;
Presenter* current = nullptr;

}  // namespace

Presenter& presenter() { return current ? *current : standardPresenter; }
void setPresenter(Presenter* p) { current = p; }

PromptAnswer ScriptedPresenter::present(const PromptRequest& request, const std::function<PromptAnswer()>& show) {
  // Recorded before the queue is looked at, so requests() also holds those that found no answer.
  requests_.append(request);
  if (answers_.empty()) {
    if (showWhenEmpty_ && show) return show();
    return {};
  }
  PromptAnswer a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

}  // namespace platform
