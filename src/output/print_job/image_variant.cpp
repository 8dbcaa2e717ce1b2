// PCX and TIFF: one image of the whole structogram, drawn in layers when
// the field cannot hold it at once.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/strings.h"
#include "output/image_files.h"
#include "output/print_job/print_drawing.h"
#include "output/print_job/print_job_errors.h"
#include "output/print_job/print_variants.h"
#include "output/print_job/progress_boxes.h"
#include "output/raster_rows.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {

using namespace tavo::literals;

namespace {

// Out of range, the conversion to an unsigned integer is undefined, so a negative size becomes 0
// and a huge one 4294967295.
std::uint32_t dots_of(double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 4294967295.0)); }

// The largest side the file holds: a PCX's header fields have 16 bits,
// which readers (netpbm's) take as signed; a TIFF's rows the print field's
// width.
constexpr std::uint32_t kLargestPcxSide = 32768;
constexpr std::uint32_t kLargestTiffWidth = 65535;

// Whether the picture fits its file; a message names the structogram, its
// size and the largest magnification that fits when it does not.
bool fits_the_file(const PrintJob& job, std::string_view name, const StructogramSize& size, const ImageSize& image) {
  const bool pcx = job.printer.definition.printer_type == kTypePcx;
  const std::uint32_t across = size.rotated ? image.height : image.width;
  // A PCX is limited on both sides, a TIFF only in the paper's width, which for a rotated
  // structogram is the image height.
  const std::uint32_t longest = pcx ? std::max(image.width, image.height) : across;
  const std::uint32_t largest = pcx ? kLargestPcxSide : kLargestTiffWidth;
  if (longest <= largest) return true;
  const double units = 1 + (pcx ? std::max(size.width, size.height) : size.across());
  // Solves image_size() for the scale and cuts it to hundredths, so the value shown stays within
  // the limit: a PCX side of 9999 units gives 32768 / 10000 = 3.2768, shown as 3.27, hence 32700
  // dots.
  const double scale = std::floor(largest / units * 100) / 100;
  char fitting[32];
  std::snprintf(fitting, sizeof fitting, "%.2f", scale);
  message_box(5,
              "Das Bild ist zu groß für|"_cp437 + std::string(pcx ? "PCX" : "TIFF") + ": Struktogramm|" +
                  std::string(name) + "|" + std::to_string(size.rotated ? image.height : image.width) + " x " +
                  std::to_string(size.rotated ? image.width : image.height) + " Punkte, höchstens|"_cp437 +
                  std::to_string(largest) + (pcx ? " je Seite." : " breit.") +
                  "|Größte passende|Vergrößerung: "_cp437 + fitting,
              1, "    OK");
  return false;
}

}  // namespace

ImageSize image_size(std::uint8_t printer_type, double scale, double width, double height) {
  // PCX truncates, TIFF rounds.
  if (printer_type == kTypePcx) {
    return {dots_of(std::trunc(scale * (width + 1))), dots_of(std::trunc(scale * (height + 1)))};
  }
  return {dots_of(round_half_even(scale * (width + 1))), dots_of(round_half_even(scale * (height + 1)))};
}

// Sends the header, then draws and sends the image layer by layer from the top of the paper.
// Failures are noted in `job.error`, which is tested between the steps, so no rows follow a failed
// header or drawing.
void print_image_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size) {
  PrinterState& p = job.printer;
  const double s = job.output.print_scale;
  const ImageSize image = image_size(p.definition.printer_type, s, size.width, size.height);
  if (!fits_the_file(job, name, size, image)) {
    note_error(job, kPrintAborted);  // told already; no file is left behind
    return;
  }
  note_error(job, write_image_header(p.channel, p.definition, job.settings, image.width, image.height, size.rotated));
  if (job.error != kOk) return;

  const std::uint32_t width = size.rotated ? image.height : image.width;   // on paper
  const std::uint32_t height = size.rotated ? image.width : image.height;
  // `rotated` is false because width and height were exchanged above; passing true would exchange
  // them twice.
  allocate_field(p.field, p.definition.printer_type, width, height, false);
  if (!p.field.field_exists) {
    note_error(job, kPrintNoField);
    return;
  }
  const std::uint32_t field_height = p.field.field_height;
  // The heap may have yielded fewer bands than asked for; the image is then drawn several times,
  // one field height further down each time.
  const bool layered = field_height < height;
  const int layers = layered ? static_cast<int>(height / field_height) + 1 : 1;

  job.output.objects_done = 0;
  ErrorCode count_error = kOk;
  job.output.objects_total = count_objects(root, count_error);
  note_error(job, count_error);
  const PrintLineGeometry frame{static_cast<std::int32_t>(image.width), 0};
  PrintDrawing drawing(job, frame);
  const std::string label(name);
  drawing.lines.progress = [&label](int percent) {
    show_progress(kProgressKindDrawing, plot_progress_text(label, percent));
  };
  // The view in layout units: dots divided by dots per unit. The 2 extra units more than cover the
  // fraction cut off, as in 1000 / 3 = 333.
  const int view_width = static_cast<int>(p.field.field_width / s) + 2;
  const int view_height = static_cast<int>(field_height / s) + 2;

  std::uint32_t row = 0;
  for (int layer = 1; row < height && job.error == kOk && !p.channel.job_aborted; ++layer) {
    clear_field(p.field, 0);
    // Each layer walks the structogram from the root again, so its progress restarts at 0.
    job.output.objects_done = 0;
    bool aborted = false;
    const std::int32_t origin = static_cast<std::int32_t>(row);
    // Paper rows run along the layout's x direction when rotated, so the layer's offset goes there
    // instead of to y.
    note_error(job, drawing.draw(root, size.rotated ? origin : 0, size.rotated ? 0 : origin, view_width, view_height,
                                 aborted));
    if (aborted) note_error(job, kPrintAborted);
    if (job.error != kOk) return;
    show_progress(kProgressKindPrinting,
                  layered ? image_layer_box_text(layer, layers, name) : printing_box_text(name));
    // The last layer sends what is left: 1000 rows with a field of 400 go out as 400, 400 and 200.
    const std::uint32_t rows = std::min(field_height, height - row);
    const RowsResult sent = print_rows(p, job.settings, width, rows, job.keyboard);
    note_error(job, sent.code);
    if (sent.aborted) note_error(job, kPrintAborted);
    row += rows;
  }
}

}  // namespace tavo
