/*
 * Writes programs, A/B slots and the current selection as a JSON tree, and reads them back from
 * one that may lack parts. Parameters stand under their registered names, and reading takes a
 * member just when its name leads to a parameter and back. StateReader finds the arrays and the
 * format mark once, on construction, and then keeps pointers into the caller's tree. Filter orders
 * from a state without the mark are scaled as they are read.
 */
#include "core/StateDocument.h"

#include "core/NameRegistry.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

/// An older state's filter orders span a shorter range.
constexpr double kLegacyOrderScale = 0.75;

JSONNode writeParameters(const ParameterValues& values)
{
    JSONNode parameters = createJSONObject();
    for (int index = 0; index < kNumParams; ++index) {
        const float value = kParameterDefinitions[index].asSaved(values[index]);
        // The name is dereferenced without a test, so the registry must have one for every index
        // below kNumParams.
        addJSONItemToObject(parameters, *nameRegistry().nameForValue(index), createJSONNumber(value));
    }

    JSONNode object = createJSONObject();
    addJSONItemToObject(object, "parameters", std::move(parameters));
    return object;
}

/// The parameter that a member of "parameters" sets, if it names one exactly.
std::optional<int> parameterNamedBy(const JSONNode& member)
{
    // The value alone does not tell: kNumPrograms has that of a parameter.
    const int index = registryValueForName(member.key);
    // Both kNumPrograms and kBand1Shift are 20, so the index must also lead back to this very key.
    if (isParameter(index) && nameRegistry().nameForValue(index) == member.key)
        return index;
    return std::nullopt;
}

const JSONNode* parametersOf(const JSONNode& object)
{
    return getJSONObjectItem(object, "parameters", kJSONObject);
}

/// Whether a program or slot of `array` sets a parameter.
bool setsAParameter(const JSONNode* array)
{
    // The names decide, not the values: an element counts even if its value is later refused.
    return array != nullptr && std::ranges::any_of(array->children, [](const JSONNode& element) {
               const JSONNode* parameters = parametersOf(element);
               return parameters != nullptr &&
                      std::ranges::any_of(parameters->children, [](const JSONNode& member) {
                          return parameterNamedBy(member).has_value();
                      });
           });
}

} // namespace

JSONNode writeProgram(const ProgramRecord& program)
{
    JSONNode object = writeParameters(program.values);
    addJSONItemToObject(object, "name", createJSONString(program.name));
    return object;
}

JSONNode writeBank(const Programs& records)
{
    JSONNode programs = createJSONArray();
    // The order matters, since readPrograms() matches programs by position.
    for (const ProgramRecord& program : records.programs)
        addJSONItemToArray(programs, writeProgram(program));
    JSONNode slots = createJSONArray();
    // Slots are written without their names, and readABSlots() accordingly leaves the names of its
    // records alone.
    for (const ProgramRecord& slot : records.abSlots)
        addJSONItemToArray(slots, writeParameters(slot.values));

    JSONNode root = createJSONObject();
    addJSONItemToObject(root, "presets", std::move(programs));
    addJSONItemToObject(root, "ab", std::move(slots));
    return root;
}

void writeSelection(JSONNode& root, int slot, int program)
{
    JSONNode settings = createJSONObject();
    addJSONItemToObject(settings, "currentAB", createJSONNumber(slot));
    addJSONItemToObject(settings, "currentPreset", createJSONNumber(program));
    addJSONItemToObject(root, "settings", std::move(settings));
}

void forgetCurrentSlot(JSONNode& root)
{
    // Goes through all members instead of stopping at the first match, so that a repeated
    // "settings" cannot keep a slot.
    for (JSONNode& member : root.children) {
        if (member.type == kJSONObject && compareJSONKeys(member.key, "settings") == 0)
            std::erase_if(member.children,
                          [](const JSONNode& item) { return compareJSONKeys(item.key, "currentAB") == 0; });
    }
}

void writeFormatMark(JSONNode& root)
{
    // The reader tests for the member's presence and ignores its text.
    addJSONItemToObject(root, "has48", createJSONString("yes"));
}

// The pointers lead into `root`, so its arrays must stay where they are while the reader is in
// use.
StateReader::StateReader(const JSONNode& root)
    : root_(root),
      programs_(getJSONObjectItem(root, "presets", kJSONArray)),
      abSlots_(getJSONObjectItem(root, "ab", kJSONArray)),
      has48_(getJSONObjectItem(root, "has48") != nullptr)
{
}

bool StateReader::isProgram() const
{
    // Either member is enough: a root with a name but no parameters still counts, and then changes
    // the name alone.
    return getJSONObjectItem(root_, "parameters", kJSONObject) != nullptr ||
           getJSONObjectItem(root_, "name", kJSONString) != nullptr;
}

bool StateReader::isBank() const
{
    return setsAParameter(programs_) || setsAParameter(abSlots_);
}

void StateReader::readPrograms(std::span<ProgramRecord> programs) const
{
    if (!hasPrograms())
        return;
    // The shorter list sets the count. If the state has 5 programs and the caller 20, the last 15
    // keep their values.
    for (std::size_t i = 0; i < std::min(programs.size(), programs_->children.size()); ++i)
        readNamed(programs_->children[i], programs[i]);
}

void StateReader::readABSlots(std::span<ProgramRecord> slots) const
{
    if (!hasABSlots())
        return;
    for (std::size_t i = 0; i < std::min(slots.size(), abSlots_->children.size()); ++i)
        readParameters(abSlots_->children[i], slots[i].values);
}

std::optional<int> StateReader::currentProgram() const
{
    return readIndex("currentPreset", kNumPrograms);
}

std::optional<int> StateReader::currentABSlot() const
{
    return readIndex("currentAB", kNumABSlots);
}

void StateReader::readNamed(const JSONNode& object, ProgramRecord& program) const
{
    if (const JSONNode* name = getJSONObjectItem(object, "name", kJSONString))
        program.setName(name->valueString);
    readParameters(object, program.values);
}

void StateReader::readParameters(const JSONNode& object, ParameterValues& values) const
{
    const JSONNode* parameters = parametersOf(object);
    if (parameters == nullptr)
        return;

    for (const JSONNode& member : parameters->children) {
        // Unknown names are skipped, and a value that acceptNormalised() refuses leaves the
        // parameter as it was. If a name comes twice, the later accepted value wins.
        if (const std::optional<int> index = parameterNamedBy(member))
            values[*index] =
                acceptNormalised(convertLoadedValue(*index, member.valueDouble)).value_or(values[*index]);
    }
}

double StateReader::convertLoadedValue(int index, double value) const
{
    // Without the mark, a saved order of 1.0 becomes 0.75, and 0.4 becomes 0.3. With it, both
    // stay.
    const bool isOrder = index == kHPF2Order || index == kHPFOrder || index == kLPFOrder;
    return isOrder && !has48_ ? value * kLegacyOrderScale : value;
}

std::optional<int> StateReader::readIndex(std::string_view key, int count) const
{
    const JSONNode* settings = getJSONObjectItem(root_, "settings");
    const JSONNode* member = settings != nullptr ? getJSONObjectItem(*settings, key) : nullptr;
    // The index comes from the state and may be anything. With 8 slots, 7 passes, while 8 and -1
    // give nothing.
    if (member == nullptr || member->valueInt < 0 || member->valueInt >= count)
        return std::nullopt;
    return member->valueInt;
}

} // namespace tonalith
