/*
 * Turns the lines under [Pin Numbers] into a list of names and, in the sections form, a chain of
 * sections and forks for each pin. readPlainPin takes a line as one name, while
 * s_addPin_Number_Ver3 sorts it into a fork, an endfork, a new pin or more sections. Entry i of
 * model.paths belongs to entry i of the pin names. gPathBuilder remembers between lines where the
 * next element goes, so lines must come in file order, with forgetPinPath before the first and
 * checkPinPaths after the last.
 */
#include "IbisParser/package/pkgmdl_pins.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/words.h"
#include "IbisParser/package/pkgmdl.h"

#include <string>

namespace {

PathBuilder<PKGELEM> gPathBuilder;
Path<PKGELEM> gStrayPath; ///< the forks of a pin that was dropped
const PerRead perRead{gPathBuilder, gStrayPath};

constexpr PathNameMessages kPinName{
    .equalsSign = msg::pkgmdl::EqualsInPinName,
    .slash = msg::pkgmdl::SlashInPinName,
    .pathWord = msg::pkgmdl::PathWordAsPinName,
};

// ---- Pins

bool hasPins(const PKGMDL& model)
{
    return model.pins && !model.pins->names.empty();
}

// Only reports: storePin cuts the name to kMaxPinName and goes on.
void checkNameLength(std::string_view name)
{
    if (name.size() > kMaxPinName)
        lineError(msg::pkgmdl::PinNameTooLong);
}

/// Makes an array at its first use. False after a message.
template <class T>
bool provide(Owned<T>& array, Message<> noMemory)
{
    if (!array)
        array = create<T>();
    if (!array)
        lineError(noMemory);
    return array != nullptr;
}

bool providePins(PKGMDL& model)
{
    // With a count of 0 storePin would call every pin surplus, so a missing count gets its own
    // message.
    if (model.Number_of_Pins != 0)
        return provide(model.pins, msg::pkgmdl::CannotCreatePins);
    lineError(msg::pkgmdl::PinBeforeCount);
    return false;
}

bool providePaths(PKGMDL& model)
{
    return provide(model.paths, msg::pkgmdl::CannotCreatePaths);
}

/// True when the pin was stored, as a repeated one is too.
bool storePin(PKGMDL& model, std::string_view name)
{
    PinNumbers& pins = *model.pins;
    // With a count of 2, a third pin finds two names stored and is dropped.
    if (pins.names.size() >= model.Number_of_Pins) {
        lineError(msg::pkgmdl::SurplusPin);
        return false;
    }
    // Copied before the list is touched, so a failed copy leaves no empty name behind.
    HeapText copy;
    if (!copy.assign(name.substr(0, kMaxPinName))) {
        lineError(msg::pkgmdl::CannotCreatePin);
        return false;
    }
    // The name goes in first, so that the size of the list is its position. For the lines A1, B1,
    // A1 the positions are 1 and 2; the third is stored as well and reported, but A1 keeps
    // position 1.
    const HeapText& stored = pins.names.emplace_back(std::move(copy));
    if (std::uint32_t& position = pins.positions[stored]; position == 0)
        position = static_cast<std::uint32_t>(pins.names.size());
    else
        lineError(msg::pkgmdl::DuplicatePin, stored.c_str());
    return true;
}

// ---- Paths

/// What an element starts when none is current: the path of the last pin. If that has one, the
/// pin line in between was dropped, and its elements must not replace those of another pin.
Path<PKGELEM>& pathToStart(PKGMDL& model)
{
    // Gives the last pin the last entry and leaves empty paths for pins without one. From the
    // second section of a line on, the last path is filled and gStrayPath is returned, which does
    // no harm because an element is then current and the new one follows it.
    model.paths->resize(model.pins->names.size());
    return model.paths->back() ? gStrayPath : model.paths->back();
}

/// A section that is cut short, or that there is no memory for, ends the line.
void readSections(PKGMDL& model, const char* text)
{
    for (Owned<SECT> section; SECT_ParseSection(text, &section, &text) && section;) {
        Owned<PKGELEM> element = create<PKGELEM>();
        if (!element)
            break;
        element->kind = PKGELEM::Kind::Section;
        element->section = std::move(section);
        gPathBuilder.attach(pathToStart(model), std::move(element));
    }
    // readPinWithSections clears the current element first, so this catches a pin line without any
    // section. On a continuation line an element is already current.
    if (!gPathBuilder.current())
        lineError(msg::pkgmdl::PinWithoutSections);
}

void readFork(PKGMDL& model)
{
    // A nested fork is reported but still opened, so that its own Endfork has something to close.
    if (gPathBuilder.hasOpenFork())
        lineError(msg::pkgmdl::NestedFork);
    if (!hasPins(model))
        return lineError(msg::pkgmdl::OrphanFork);
    // Pins that came before [Number Of Sections] have no paths yet.
    if (!providePaths(model))
        return;
    // The kind needs no setting, since a new element is a Fork by default.
    if (Owned<PKGELEM> fork = create<PKGELEM>())
        gPathBuilder.openFork(pathToStart(model), std::move(fork));
}

void readEndfork(const PKGMDL& model)
{
    if (!hasPins(model))
        return lineError(msg::pkgmdl::OrphanEndfork);
    const PKGELEM* fork = gPathBuilder.closeFork();
    if (!fork)
        lineError(msg::pkgmdl::EndforkWithoutFork);
    else if (!fork->branch)
        lineError(msg::pkgmdl::EmptyFork);
}

void readPinWithSections(PKGMDL& model, const char* line)
{
    const std::string_view name = nextWord(line);
    // The new pin must not continue the path of the one before, and forks which that pin left open
    // are dropped with a message.
    gPathBuilder.restart();
    if (gPathBuilder.dropOpenForks())
        lineError(msg::pkgmdl::PinInsideFork, std::string(name));
    checkNameLength(name);
    checkPathName(name, kPinName);
    // The order matters: storePin needs the pin list, and readSections needs the stored pin, whose
    // path is the last. If a step fails, the sections on the line are skipped.
    if (providePins(model) && providePaths(model) && storePin(model, name))
        readSections(model, line);
}

// Both "Len=1" and "Len = 1" begin a section. Without the equals sign, Len is taken as a pin name.
bool beginsSection(const char* line)
{
    return nextWord(line, '=') == "Len" && *skipBlanks(line) == '=';
}

} // namespace

void ibis::readPlainPin(PKGMDL& model, const char* line)
{
    checkNameLength(line);
    if (providePins(model))
        storePin(model, line);
}

void s_addPin_Number_Ver3(PKGMDL* model, const char* line)
{
    require(model && line);
    // The path words are tested first, so a pin cannot be called Fork or Endfork when the word
    // stands alone on its line. Sections without a current element, as after a dropped pin, are
    // orphans.
    if (sameText(line, "Fork"))
        readFork(*model);
    else if (sameText(line, "Endfork"))
        readEndfork(*model);
    else if (!beginsSection(line))
        readPinWithSections(*model, line);
    else if (hasPins(*model) && gPathBuilder.current())
        readSections(*model, line);
    else
        lineError(msg::pkgmdl::OrphanSection);
}

void ibis::checkPinPaths(const PKGMDL& model)
{
    if (!model.paths)
        return;
    if (gPathBuilder.dropOpenForks())
        error(msg::pkgmdl::ForkLeftOpen);
    // The paths may be fewer than the pins, so they set the limit of the loop. With at most 3
    // sections allowed, a pin with two on its main line and two in a fork counts 4 and is
    // reported.
    for (std::size_t pin = 0; pin < model.paths->size(); ++pin) {
        const std::size_t sections = s_countSections((*model.paths)[pin].get());
        if (sections > model.Number_of_Sections)
            error(msg::pkgmdl::TooManySections, model.pins->names[pin].c_str(), sections,
                  model.Number_of_Sections);
    }
}

void ibis::forgetPinPath()
{
    gPathBuilder = {};
    gStrayPath.reset();
}

std::size_t s_countSections(const PKGELEM* chain)
{
    return countElements(
        chain, [](const PKGELEM& element) { return element.kind == PKGELEM::Kind::Section; });
}

void s_FreeElementList(PKGELEM* chain)
{
    destroyPath(chain);
}
