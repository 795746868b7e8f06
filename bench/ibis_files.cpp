/*
 * Writes a synthetic IBIS file whose parts grow with the sizes in a Shape. The writer goes through
 * the file once from top to bottom and prints each section straight to the stream. The clamps,
 * ramps, driver tables and waveforms follow from one simple circuit, a resistor to either rail
 * with diode clamps, at three corners, so that they agree with each other. The names io_, odt_ and
 * BGA link the sections, and must stay alike wherever they are printed.
 */
#include "bench/ibis_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

struct Corner {
    double supply;
    double ohms;
};

// Typical, minimum and maximum, in the order of the table's columns: the weakest driver has the
// lowest supply. The supplies stand again as text in the voltage range and the fixtures, and must
// change together.
constexpr Corner kCorners[] = {{1.8, 50}, {1.7, 57}, {1.9, 44}};
constexpr double kFixtureOhms = 50;
constexpr int kCoupledNeighbours = 4;

class Writer {
public:
    // Pins 1 and 2 are the supply and the others take the models in turns, so models + 2 pins name
    // each model. With 100 models, pins 3 to 102 name io_3 to io_99, then io_0 to io_2.
    Writer(std::FILE* out, const Shape& shape)
        : out_(out), shape_(shape), pins_(std::max(shape.pins, shape.models + 2))
    {
    }

    void file(const char* name)
    {
        std::fprintf(out_, "[IBIS Ver] 5.0\n[File Name] %s\n[File Rev] 1.0\n[Notes]\n", name);
        for (int line = 0; line < shape_.noteLines; ++line)
            std::fprintf(out_, "          Revision %6d: the tables were extracted anew.\n", line);
        component();
        for (int number = 0; number < shape_.models; ++number)
            model(number);
        for (int number = 0; number < shape_.submodels; ++number) {
            std::fprintf(out_, "[Submodel] odt_%d\nSubmodel_type Dynamic_clamp\n", number);
            clamps();
        }
        if (shape_.mappedAndPackaged)
            packageModel();
        std::fputs("[End]\n", out_);
    }

private:
    void component()
    {
        std::fputs("[Component] CHIP\n[Manufacturer] Example\n[Package]\nR_pkg 0.2 0.1 0.3\n"
                   "L_pkg 2nH 1nH 3nH\nC_pkg 0.4pF 0.3pF 0.5pF\n"
                   "[Pin] signal_name model_name R_pin L_pin C_pin\n1 VDD POWER\n2 VSS GND\n",
                   out_);
        for (int pin = 3; pin <= pins_; ++pin)
            std::fprintf(out_, "%-8d DQ%-14d io_%-14d 0.215      2.31nH     0.412pF\n", pin, pin,
                         pin % shape_.models);
        if (!shape_.mappedAndPackaged)
            return;
        std::fputs("[Package Model] BGA\n[Pin Mapping] pulldown_ref pullup_ref\n"
                   "1 NC VDD_BUS\n2 VSS_BUS NC\n",
                   out_);
        for (int pin = 3; pin <= pins_; ++pin)
            std::fprintf(out_, "%-14d VSS_BUS        VDD_BUS\n", pin);
    }

    template <class Column>
    void rows(int count, double from, double to, Column column)
    {
        for (int row = 0; row < count; ++row) {
            // The last row lands on the end of the range, so a count of 1 would divide zero by
            // zero. Ten rows of a table step by 5.4 / 9 = 0.6 V.
            const double x = from + (to - from) * row / (count - 1);
            std::fprintf(out_, "  %14.6E", x);
            for (const Corner& corner : kCorners)
                std::fprintf(out_, "  %14.6E", column(x, corner));
            std::fputc('\n', out_);
        }
    }

    void table(const char* keyword, double sign, double (*current)(double, const Corner&))
    {
        std::fprintf(out_,
                     "[%s]\n|        Voltage          I(typ)          I(min)          I(max)\n",
                     keyword);
        rows(shape_.tableRows, -1.8, 3.6,
             [&](double volts, const Corner& corner) { return sign * current(volts, corner); });
    }

    void clamps()
    {
        // No current flows above -0.7 V. At -1.8 V the typical corner gives -1.1 * 10 / 50 = -0.22
        // A.
        const auto diode = [](double volts, const Corner& corner) {
            return std::min(volts + 0.7, 0.0) * 10 / corner.ohms;
        };
        table("GND Clamp", 1, diode);
        table("POWER Clamp", -1, diode);
    }

    void waveform(bool rising, bool toSupply)
    {
        std::fprintf(out_, "[%s Waveform]\nR_fixture = 50\n%s\n", rising ? "Rising" : "Falling",
                     toSupply ? "V_fixture = 1.8\nV_fixture_min = 1.7\nV_fixture_max = 1.9"
                              : "V_fixture = 0");
        rows(shape_.waveformRows, 0, 2e-9, [&](double time, const Corner& corner) {
            // The edge is centred on 1 ns. Driver and fixture divide the supply: at the typical
            // corner a fixture to ground sees 0 to 0.9 V, and one to the supply 0.9 to 1.8 V.
            const double high = 0.5 + (rising ? 0.5 : -0.5) * std::tanh((time - 1e-9) / 1e-10);
            return corner.supply * (high * kFixtureOhms + (toSupply ? corner.ohms : 0)) /
                   (kFixtureOhms + corner.ohms);
        });
    }

    void model(int number)
    {
        std::fprintf(out_,
                     "[Model] io_%d\nModel_type I/O\nVinl = 0.6\nVinh = 1.2\nVmeas = 0.9\n"
                     "Vref = 0.9\nRref = 50\nC_comp 1.2pF 1.1pF 1.3pF\n",
                     number);
        if (shape_.submodels > 0)
            std::fprintf(out_, "[Add Submodel]\nodt_%d Non-Driving\n", number % shape_.submodels);
        std::fputs("[Temperature Range] 50 110 0\n[Voltage Range] 1.8 1.7 1.9\n", out_);

        const auto resistor = [](double volts, const Corner& corner) {
            return volts / corner.ohms;
        };
        table("Pulldown", 1, resistor);
        table("Pullup", -1, resistor);
        clamps();
        // The 20% to 80% part of the waveforms' edge: typically 0.6 * 0.9 V = 0.54 V, in the 0.14
        // ns that the tanh takes from -0.6 to 0.6.
        std::fputs("[Ramp]\ndV/dt_r 0.54/0.14n 0.48/0.14n 0.61/0.14n\n"
                   "dV/dt_f 0.54/0.14n 0.48/0.14n 0.61/0.14n\n",
                   out_);
        if (shape_.waveformRows > 0)
            for (const bool rising : {true, false})
                for (const bool toSupply : {false, true})
                    waveform(rising, toSupply);
    }

    void matrix(const char* keyword, double self, double mutual)
    {
        std::fprintf(out_, "[%s Matrix] Sparse_matrix\n", keyword);
        for (int pin = 1; pin <= pins_; ++pin) {
            std::fprintf(out_, "[Row] %d\n", pin);
            // The matrix is symmetric, so a row begins at its diagonal and lists only later pins.
            // Coupling falls with distance: 0.43 nH to the next pin, 0.215 nH to the one after.
            for (int other = pin; other <= std::min(pin + kCoupledNeighbours, pins_); ++other)
                std::fprintf(out_, "%-10d %14.6E\n", other,
                             other == pin ? self : mutual / (other - pin));
        }
    }

    void packageModel()
    {
        std::fprintf(out_,
                     "[Define Package Model] BGA\n[Manufacturer] Example\n[OEM] Example\n"
                     "[Description] Ball grid\n[Number Of Pins] %d\n[Pin Numbers]\n",
                     pins_);
        for (int pin = 1; pin <= pins_; ++pin)
            std::fprintf(out_, "%d\n", pin);
        std::fputs("[Model Data]\n", out_);
        matrix("Inductance", 2.31e-9, 0.43e-9);
        matrix("Capacitance", 0.412e-12, -0.037e-12);
        std::fputs("[End Model Data]\n[End Package Model]\n", out_);
    }

    std::FILE* out_;
    const Shape& shape_;
    int pins_;
};

} // namespace

void writeComponentFile(const std::filesystem::path& path, const Shape& shape)
{
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    Writer(out, shape).file(path.filename().c_str());
    std::fclose(out);
}
