/*
 * Draws the developer console and passes typed lines to the listeners of onRun. Init must come
 * first: it binds the history, creates the panel and fills the log. From then on each update lays
 * the panel out, keeps the input field focused and watches for Enter, which shares RunCommand with
 * the run button. A line goes into the history before it runs, and UpdateHistory rebuilds the
 * visible log from the history's newest records.
 */
#include "game/tools/console/Console.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/ConsoleSettings.h"
#include "game/tools/console/DefaultFactory.h"
#include "game/tools/console/History.h"

namespace Halberd::Pellam {
namespace {

/// Places a part by a rectangle in pixels from the top left of the screen.
void Place(SceneObject& part, const Rect& rect)
{
    // The canvas's y axis points up while the rectangle's points down, hence the minus: a part at
    // y 40 is anchored at -40 from the top.
    RectTransform& transform = RectTransform::Of(part);
    transform.SetAnchors({0, 1}, {0, 1});
    transform.SetPivot({0, 1});
    transform.SetAnchoredPosition({rect.x, -rect.y});
    transform.SetSizeDelta({rect.width, rect.height});
}

} // namespace

void ConsoleView::Describe(TypeBuilder<ConsoleView>& type)
{
    type.Field("logPanel", &Self::logPanel).Required();
    type.Field("log", &Self::log).Required();
    type.Field("inputField", &Self::inputField).Required();
    type.Field("runButton", &Self::runButton).Required();
}

void Console::Describe(TypeBuilder<Console>& type)
{
    type.Mark(SingleInstanceAttribute());
}

void Console::Init(DefaultSettings& settings)
{
    // A second call changes nothing, so the panel is not created twice.
    if (_settings) {
        return;
    }
    _settings = &settings;
    _history = &settings.GetFactory().GetHistory();
    _history->onUpdated.Bind({this, &Self::UpdateHistory});

    SceneObject& panel = Instantiate(*settings.GetUiSettings().view, &Owner());
    _view = panel.GetComponent<ConsoleView>();
    if (!_view) {
        throw KeyNotFoundError("The console's panel has no ConsoleView");
    }
    _view->runButton->clicked.Add({this, &Self::RunCommand});
    // The component may have been enabled or disabled before the panel existed, when OnEnable and
    // OnDisable had no view to act on.
    panel.SetActive(IsVisible());
    UpdateHistory();
}

void Console::Show()
{
    // Enabled before the signal, so listeners already find the console visible.
    SetEnabled(true);
    onShow.Execute(*this);
}

void Console::Hide()
{
    SetEnabled(false);
    onHide.Execute(*this);
}

void Console::OnEnable()
{
    if (_view) {
        _view->Owner().SetActive(true);
    }
}

void Console::OnDisable()
{
    if (_view) {
        _view->Owner().SetActive(false);
    }
}

void Console::OnUpdate()
{
    if (!_view) {
        return;
    }
    Layout();
    InputField& field = *_view->inputField;
    if (!field.IsFocused()) {
        field.Activate();
    }
    _view->runButton->SetInteractable(!field.GetText().empty());
    if (Global<Input>().WasPressed(Key::ENTER)) {
        RunCommand();
    }
}

// Runs in every update, so changed sizes, font or caption show up without a restart.
void Console::Layout()
{
    const DefaultUiSettings& sizes = _settings->GetUiSettings();
    Place(*_view->logPanel, sizes.GetLogHistorySize());
    Place(_view->inputField->Owner(), sizes.GetInputFieldSize());
    Place(_view->runButton->Owner(), sizes.GetRunButtonSize());

    const int fontSize = sizes.GetFontSize();
    for (Text* text : _view->Owner().GetComponentsInChildren<Text>(Inactive::INCLUDE)) {
        text->SetFontSize(fontSize);
    }
    if (Text* caption = _view->runButton->Owner().GetComponentInChildren<Text>()) {
        caption->SetText(sizes.RunButtonText());
    }
}

void Console::RunCommand()
{
    // Enter arrives here even while the run button is greyed out, so the empty line is turned away
    // again.
    if (!_view->inputField->GetText().empty()) {
        TryRunCommand();
    }
}

void Console::TryRunCommand()
{
    if (onRun.ListenerCount() == 0) {
        return;
    }
    // A copy, taken before the field is cleared. The line is recorded ahead of its run so that the
    // answer lands beneath it.
    const std::string input = _view->inputField->GetText();
    _history->PushRecord({HistoryRecordType::Input, input});
    onRun.Execute(input, *_history);
    _view->inputField->SetText("");
}

// Walks from the newest record back and, within a record, from its last line up, until the panel
// is full. With room for five lines, a newest record of a, b and an older one of c, it gathers b,
// a, c, pads with two blanks and reverses to blank, blank, c, a, b.
void Console::UpdateHistory()
{
    const int linesCount = _settings->GetUiSettings().GetHistoryLinesCount(LineHeight());
    std::vector<std::string> lines;
    HistoryRecord record;
    for (int index = History::LatestIndex; Count(lines) < linesCount && _history->TryGetRecord(index, record);
         --index) {
        for (size_t line = record.text.size(); line-- > 0 && Count(lines) < linesCount;) {
            lines.push_back(record.text[line]);
        }
    }
    // The newest line sits at the bottom of the panel.
    lines.resize(std::max(linesCount, 0), "");
    std::ranges::reverse(lines);
    _historyText = Strings::Join(lines, "\n");
    _view->log->SetText(_historyText);
}

// Measured with the configured font size, because Init fills the log before the first layout has
// given that size to the text.
float Console::LineHeight() const
{
    TextSettings settings = _view->log->Settings();
    settings.fontSize = _settings->GetUiSettings().GetFontSize();
    return TextLayout::Measure("X", settings).y;
}

} // namespace Halberd::Pellam
