#pragma once
// The template of a newly registered object, asked of the main window (32826) while its
// registration runs, so that what the template sets is taken back with the registration.

namespace brisco {
class IPelna;
}

namespace veltro {

// Asks for the object's record to be filled from its template. False when the template was to be
// applied and could not be; true when it was applied, or when no window takes the request (no
// template is applied then).
bool requestTemplate(unsigned productId, brisco::IPelna* object);

// The key of the request under which the sender lends the taker a `bool` to answer in: set to
// false when the template could not be applied. A taker that knows nothing of it leaves it true.
inline constexpr const char* TEMPLATE_ANSWER_KEY = "TemplateApplied";

}  // namespace veltro
