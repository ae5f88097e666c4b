#include "device/linux/linux_dialogs.h"

#include "engine/base/service.h"
#include "engine/input.h"
#include "engine/scene/template.h"
#include "engine/ui/text/text.h"

namespace device {
namespace {

using engine::Ref;
using engine::Text;

class DialogView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("title", _title);
    fields.Add("message", _message);
    fields.Add("yes", _yes);
    fields.Add("no", _no);
    fields.Operation("OnYes", this, &DialogView::OnYes);
    fields.Operation("OnNo", this, &DialogView::OnNo);
    fields.Operation("Cancel", this, &DialogView::Cancel);
  }

  void Show(Dialog dialog) {
    _dialog = std::move(dialog);
    _title->text = _dialog.title;
    _message->text = _dialog.message;
    _yes->text = _dialog.yes_text;
    _no->text = _dialog.no_text;
    Object().KeepAcrossScenes();
  }

  void Cancel() { Object().Destroy(); }

 private:
  void OnYes() { Answer(_dialog.on_yes); }
  void OnNo() { Answer(_dialog.on_no); }
  void Answer(const std::function<void()>& action) {
    Object().Destroy();
    if (action) action();
  }

  Dialog _dialog;
  Ref<Text> _title, _message, _yes, _no;
};

const engine::ComponentType<DialogView> kType;

/// Takes the back key before the game can see it, as a phone's dialog does.
struct OpenDialog : engine::Service {
  void Poll() override {
    if (view && engine::Input::TakeKey(engine::Key::Back)) view->Cancel();
  }

  Ref<DialogView> view;
};

}  // namespace

void LinuxDialogs::Show(Dialog dialog) {
  if (IsOpen()) return;
  const Ref<DialogView> view = engine::Template::Load("Device/Dialog").Spawn().Get<DialogView>();
  engine::Use<OpenDialog>().view = view;
  view->Show(std::move(dialog));
}

bool LinuxDialogs::IsOpen() const { return bool(engine::Use<OpenDialog>().view); }

}  // namespace device
