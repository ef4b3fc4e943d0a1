/*
 * Serves the support pages that the game shows: a ticket form, a help page, the filing of tickets,
 * and the button pictures for the game's bar. Serve picks the handler by method and path, and
 * whatever it does not know ends as a not-found error. The form carries the player's ids and
 * language in hidden fields, so that the posted ticket has them without a session. Tickets are
 * kept in memory next to a quota that counts them per player; both change together under one
 * mutex. Page texts come from the service texts in the player's language, and text from outside is
 * escaped on its way into the HTML.
 */
#include "server/routes/SupportRoutes.h"

#include "base/math/Vector.h"
#include "base/text/Strings.h"
#include "engine/render/textures/Bitmap.h"
#include "game/data/localization/CultureHelper.h"
#include "server/Refusals.h"
#include "server/ServiceTexts.h"
#include "server/http/Form.h"
#include "server/http/JsonBody.h"
#include "server/http/Responses.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameServer {
namespace {

// A format string: 0 is the title, 1 the body and 2 the language. Braces of the CSS are doubled
// because single ones would be read as placeholders.
constexpr std::string_view PAGE = R"(<!DOCTYPE html>
<html lang="{2}"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>{0}</title>
<style>
body {{ font-family: sans-serif; margin: 24px auto; max-width: 720px; padding: 0 24px; color: #1c2127; }}
label {{ display: block; margin: 16px 0; font-weight: bold; }}
input[type=text], textarea {{ display: block; width: 100%; box-sizing: border-box; margin-top: 6px; padding: 8px;
  font: inherit; font-weight: normal; border: 1px solid #9aa5b1; border-radius: 4px; }}
textarea {{ height: 120px; }}
input[type=submit] {{ padding: 10px 28px; font: inherit; font-weight: bold; color: #fff; background: #1f6feb;
  border: 0; border-radius: 4px; }}
a {{ color: #1f6feb; margin-right: 16px; }}
</style></head>
<body>
<h1>{0}</h1>
{1}
</body></html>
)";

// Placeholders 1 to 3 become hidden fields whose names File reads back, so a name must change in
// both places.
constexpr std::string_view TICKET_FORM = R"(<p>{0}</p>
<form action="tickets" method="post">
<input type="hidden" name="igpid" value="{1}">
<input type="hidden" name="kelvaid" value="{2}">
<input type="hidden" name="language" value="{3}">
<label>{4} <input type="text" name="subject" value=""></label>
<label>{5} <textarea name="message"></textarea></label>
<input type="submit" value="{6}">
</form>
<p><a href="exit://">{7}</a></p>
)";

/// A text of the page: its key among the game's texts, and its words where they lack it.
struct Words
{
    std::string_view key;
    std::string_view english;
};

constexpr Words TITLE{"SUPPORT_PAGE_TITLE", "Contact support"};
constexpr Words NOTE{"SUPPORT_PAGE_NOTE", "Tell us what went wrong, and we will answer you in the game."};
constexpr Words SUBJECT{"SUPPORT_PAGE_SUBJECT", "Subject"};
constexpr Words MESSAGE{"SUPPORT_PAGE_MESSAGE", "Your message"};
constexpr Words SEND{"SUPPORT_PAGE_SEND", "Send"};
constexpr Words CLOSE{"SUPPORT_PAGE_CLOSE", "Close"};
constexpr Words BACK{"SUPPORT_PAGE_BACK", "Back"};
constexpr Words HELP_TITLE{"SUPPORT_PAGE_HELP_TITLE", "Support"};
constexpr Words HELP{"SUPPORT_PAGE_HELP", "Find answers to the most common questions here."};
constexpr Words INCOMPLETE{"SUPPORT_PAGE_INCOMPLETE", "Please give your ticket a subject and a message."};
/// "{0}": how many tickets a player may have waiting.
constexpr Words TOO_MANY{"SUPPORT_PAGE_TOO_MANY", "You have sent us {0} tickets that we have not answered yet. We "
                                                  "will answer them in the game before you send another."};
constexpr Words FULL{"SUPPORT_PAGE_FULL",
                     "Our support desk holds as many tickets as it can answer. Please try again later."};
constexpr Words CREATED_TITLE{"SUPPORT_PAGE_CREATED_TITLE", "Ticket created"};
/// "{0}": the ticket's number; "{1}": its subject.
constexpr Words CREATED{"SUPPORT_PAGE_CREATED", "Your ticket {0} has been created: \"{1}\". We will answer you soon."};

/// Tells the game hosting the page that the ticket was filed. The game gives the page the function for that once the
/// page has loaded, so the page waits for it.
constexpr std::string_view TICKET_RESULT_SCRIPT = R"(<script>
(function tell() {{
  if (window.supdesk_onTicketCreationResult) {{
    window.supdesk_onTicketCreationResult(true, 'Ticket {0} created');
  }} else {{
    setTimeout(tell, 100);
  }}
}})();
</script>
)";

/// Where the bar that the game lays over the support pages finds its two buttons, which it shows 31 pixels high.
constexpr std::string_view BUTTONS = "static/0068/btn/";
// Twice the shown height of 31 pixels. The glyphs' coordinates are in these pixels, with the
// centre at 31, so they must change along with this size.
constexpr int BUTTON_SIDE = 62;
constexpr float BUTTON_CORNER = 12;
// Strokes are 6 pixels wide, with round ends, since the cover depends only on the distance to the
// segment.
constexpr float STROKE_HALF_WIDTH = 3;
constexpr Color KEY_COLOR = Color::FromBytes(232, 234, 237);
constexpr Color GLYPH_COLOR = Color::FromBytes(28, 33, 39);

struct Segment
{
    Vector2 from;
    Vector2 to;
};

// Projects the point on the segment's line and clamps the result to its ends. For the segment from
// (20, 20) to (42, 42), the point (10, 20) projects before the start, so t becomes 0 and the
// distance is 10. The two ends must differ, as their squared distance is the divisor.
float DistanceToSegment(Vector2 point, const Segment& segment)
{
    const Vector2 along = segment.to - segment.from;
    const float t = std::clamp(Math::Dot(point - segment.from, along) / Math::Dot(along, along), 0.0f, 1.0f);
    return Math::Length(point - (segment.from + along * t));
}

/// How far a point lies outside the key, a square with rounded corners; negative inside.
float DistanceOutsideKey(Vector2 point)
{
    const float half = BUTTON_SIDE / 2.0f;
    // Half is 31 and inner 19: within 19 pixels of the centre on an axis, that axis adds nothing.
    // At (0.5, 31.5) only x counts, 11.5, which gives -0.5, just inside. At (0.5, 0.5) both axes
    // count and the result is about 4.3, outside the rounded corner. Deep inside, the value stays
    // at -12, which is enough for smoothing the edge.
    const float inner = half - BUTTON_CORNER;
    const Vector2 corner{std::max(std::abs(point.x - half) - inner, 0.0f),
                         std::max(std::abs(point.y - half) - inner, 0.0f)};
    return Math::Length(corner) - BUTTON_CORNER;
}

/// A light key with a dark glyph of strokes, their edges smoothed over one pixel.
Bitmap ButtonPicture(std::span<const Segment> glyph)
{
    Bitmap picture({BUTTON_SIDE, BUTTON_SIDE});
    for (int y = 0; y < BUTTON_SIDE; ++y) {
        for (int x = 0; x < BUTTON_SIDE; ++x) {
            // Distances are measured from the pixel's middle, which keeps the picture symmetric
            // around 31.
            const Vector2 middle{x + 0.5f, y + 0.5f};
            float nearest = std::numeric_limits<float>::max();
            for (const Segment& stroke : glyph) {
                nearest = std::min(nearest, DistanceToSegment(middle, stroke));
            }
            // A pixel is fully dark up to 2.5 from the stroke's middle line, half dark at 3 and
            // plain key from 3.5 on. The nearest stroke decides, so crossing strokes do not darken
            // twice.
            const float strokeCover = std::clamp(STROKE_HALF_WIDTH + 0.5f - nearest, 0.0f, 1.0f);
            Color color = Math::Lerp(KEY_COLOR, GLYPH_COLOR, strokeCover);
            // Set after the blend, which would otherwise decide the alpha. The key's edge fades
            // from opaque at -0.5 to clear at 0.5.
            color.a = std::clamp(0.5f - DistanceOutsideKey(middle), 0.0f, 1.0f);
            picture.At(x, y) = Pixel::FromColor(color);
        }
    }
    return picture;
}

/// The back button's chevron and the close button's cross, or nothing for another name.
std::optional<Bitmap> NamedButton(std::string_view name)
{
    if (name == "back.png") {
        // Two strokes meet at (22, 31), the tip that points left.
        const Segment chevron[] = {{{36, 16}, {22, 31}}, {{22, 31}, {36, 46}}};
        return ButtonPicture(chevron);
    }
    if (name == "cross.png") {
        const Segment cross[] = {{{20, 20}, {42, 42}}, {{42, 20}, {20, 42}}};
        return ButtonPicture(cross);
    }
    return std::nullopt;
}

/// The text as HTML shows it, whatever it holds.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

/// A page in the player's language, which the game names in the address of the player's page and the page's form
/// carries on; English without it.
HttpResponse HtmlPage(std::string_view title, std::string_view body, std::string_view language)
{
    // Title and language are escaped here, but the body goes in as it is, so callers must hand
    // over finished HTML. Braces in the arguments do no harm, since only the template is read for
    // placeholders.
    return {
        .status = HttpCodes::OK,
        .headers = {{"Content-Type", "text/html; charset=utf-8"}},
        .body = fmt::format(fmt::runtime(PAGE), Escaped(title), body, Escaped(language.empty() ? "en" : language)),
    };
}

/// The player's culture, which the help page's address may leave out; English then, as for a culture that the game does
/// not offer, which the page neither keeps with a ticket nor writes back out.
std::string LanguageOf(const Form& form)
{
    if (!form.Contains("language")) {
        return {};
    }
    const std::string& named = form.Line("language");
    const auto& cultures = CultureHelper::AllCultures;
    // The name must match an offered culture exactly. An empty result stands for English, and
    // HtmlPage then writes "en".
    const bool isOffered = std::ranges::find(cultures, named, &CultureInfoEx::name) != cultures.end();
    return isOffered ? named : std::string();
}

std::string Say(const ServiceTexts& texts, std::string_view language, const Words& words)
{
    return texts.Get(language, words.key, words.english);
}

} // namespace

SupportRoutes::SupportRoutes(std::string supportId, const ServiceTexts& texts)
    : _supportId(std::move(supportId)), _texts(texts)
{
}

HttpResponse SupportRoutes::Serve(const HttpMessage& request)
{
    const size_t queryStart = request.url.find('?');
    // For "help?language=fr" after the prefix, the path is "help" and the query "language=fr".
    // Without a question mark the length is huge, and substr stops at the end of the address. The
    // prefix is cut by its length alone, so the address must already be known to start with it.
    const std::string_view path = std::string_view(request.url).substr(PREFIX.size(), queryStart - PREFIX.size());
    const std::string_view query =
        queryStart == std::string::npos ? std::string_view() : std::string_view(request.url).substr(queryStart + 1);
    if (request.method == HttpMethod::GET && path.empty()) {
        return PlayerPage(query);
    }
    if (request.method == HttpMethod::GET && path == "help") {
        return HelpPage(LanguageOf(Form::Decode(query)));
    }
    if (request.method == HttpMethod::POST && path == "tickets") {
        return File(request);
    }
    if (request.method == HttpMethod::GET && path.starts_with(BUTTONS)) {
        // An unknown picture name falls through to the not-found error below.
        if (const std::optional<Bitmap> button = NamedButton(path.substr(BUTTONS.size()))) {
            return {.status = HttpCodes::OK, .headers = {{"Content-Type", "image/png"}}, .body = button->ToPng()};
        }
    }
    throw RequestError(HttpCodes::NOT_FOUND, "The support service has no such address");
}

HttpResponse SupportRoutes::HelpPage(std::string_view language) const
{
    const std::string body = fmt::format("<p>{}</p>\n<p><a href=\"exit://\">{}</a></p>\n",
                                         Escaped(Say(_texts, language, HELP)), Escaped(Say(_texts, language, CLOSE)));
    return HtmlPage(Say(_texts, language, HELP_TITLE), body, language);
}

// Shows the form under a note, which is either the greeting or the reason why a ticket was not
// filed. The player's ids and language come from the ticket, so a second try still carries them.
HttpResponse SupportRoutes::FormPage(std::string_view note, const Ticket& ticket) const
{
    const std::string_view language = ticket.language;
    const std::string form =
        fmt::format(fmt::runtime(TICKET_FORM), Escaped(note), Escaped(ticket.playerId), Escaped(ticket.kelvaId),
                    Escaped(language), Escaped(Say(_texts, language, SUBJECT)), Escaped(Say(_texts, language, MESSAGE)),
                    Escaped(Say(_texts, language, SEND)), Escaped(Say(_texts, language, CLOSE)));
    return HtmlPage(Say(_texts, language, TITLE), form, language);
}

HttpResponse SupportRoutes::PlayerPage(std::string_view query) const
{
    const Form form = Form::Decode(query);
    // The page must be asked for with this game's support id; any other, or a missing one, gets no
    // form.
    if (form.Text("supdeskuid") != _supportId) {
        throw RequestError(HttpCodes::NOT_FOUND, "The support service does not know this game");
    }
    const Ticket blank{.playerId = form.Line("igpid"), .kelvaId = form.Line("kelvaid"), .language = LanguageOf(form)};
    return FormPage(Say(_texts, blank.language, NOTE), blank);
}

HttpResponse SupportRoutes::File(const HttpMessage& request)
{
    // The size is checked before the body is decoded, so an overlong ticket is turned away without
    // that work.
    RequireBodyAtMost(request, MOST_TICKET_BYTES, "The ticket is longer than the support page takes");
    const Form form = Form::Decode(request.body);
    Ticket ticket{
        .playerId = form.Line("igpid"),
        .kelvaId = form.Line("kelvaid"),
        .subject = form.Line("subject"),
        .message = form.Text("message"),
        .language = LanguageOf(form),
    };
    // A view into the ticket's own language, so the ticket is copied into the list below and not
    // moved, which could leave the view without its text.
    const std::string_view language = ticket.language;
    // An incomplete ticket goes back to the player before the quota is touched, so it pushes out
    // no other ticket.
    if (ticket.subject.empty() || ticket.message.empty()) {
        return FormPage(Say(_texts, language, INCOMPLETE), ticket);
    }
    Quota::Verdict verdict = Quota::Verdict::FITS;
    {
        // Making room, counting and storing happen under one lock, so two requests cannot take the
        // same last place. The answer pages are built after it is released.
        const std::scoped_lock lock(_mutex);
        verdict = _kept.MakeRoom(ticket.playerId, 1, [&](Quota::Verdict, const std::string& largest) {
            // Tickets are appended in the order of filing, so the first match is that player's
            // oldest. It is sure to exist because each stored ticket has one unit in the quota.
            // The unit is released before the erase, which would invalidate the iterator.
            const auto oldest = std::ranges::find(_tickets, largest, &Ticket::playerId);
            _kept.Release(oldest->playerId, 1);
            _tickets.erase(oldest);
        });
        if (verdict == Quota::Verdict::FITS) {
            _kept.Take(ticket.playerId, 1);
            // The number is set before the copy is stored, so the kept ticket has it too. A
            // refused ticket uses up no number.
            ticket.number = ++_lastNumber;
            _tickets.push_back(ticket);
        }
    }
    if (verdict == Quota::Verdict::TOO_MUCH_OF_ONE) {
        return FormPage(Strings::Replace(Say(_texts, language, TOO_MANY), "{0}", std::to_string(MOST_TICKETS_OF_ONE)),
                        ticket);
    }
    // Any other refusal concerns the desk as a whole and not this player's share, so the text
    // names no count.
    if (verdict != Quota::Verdict::FITS) {
        return FormPage(Say(_texts, language, FULL), ticket);
    }
    std::string created = Strings::Replace(Say(_texts, language, CREATED), "{0}", std::to_string(ticket.number));
    // The subject goes in last, so a "{0}" typed by the player is not replaced by the number. The
    // finished sentence is escaped as a whole below, which covers both the translated text and the
    // subject.
    created = Strings::Replace(created, "{1}", ticket.subject);
    const std::string answer =
        fmt::format("<p>{}</p>\n<p><a href=\"back://\">{}</a> <a href=\"exit://\">{}</a></p>\n", Escaped(created),
                    Escaped(Say(_texts, language, BACK)), Escaped(Say(_texts, language, CLOSE))) +
        fmt::format(fmt::runtime(TICKET_RESULT_SCRIPT), ticket.number);
    return HtmlPage(Say(_texts, language, CREATED_TITLE), answer, language);
}

// Returns a copy made under the lock, so the caller can read it while new tickets are filed; it
// does not show those.
std::vector<SupportRoutes::Ticket> SupportRoutes::Tickets() const
{
    const std::scoped_lock lock(_mutex);
    return _tickets;
}

} // namespace GameServer
