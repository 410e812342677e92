// Draws a picture of a model, for looking at art without starting the game.

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "kit/glb.h"
#include "tracer/baked.h"

namespace art {
namespace {

constexpr char kUsage[] = R"(usage: art_preview MODEL.glb... OUT.png [options]
  --node NAME    only this node and those below it
  --all          hidden nodes too
  --sheet        each top node (or child of --node) in a cell of its own
  --from X,Y,Z   the direction that the framed model is seen from
  --eye X,Y,Z --at X,Y,Z, or --view NODE
                 a camera of your own, in sunlight
  --night        by night
  --baked DIR    with the sky and lightmap in that assets folder
  --size WxH     default 800x500
  --samples N    a pixel; default 8
)";
const vec4 kBackdrop(0.42f, 0.48f, 0.56f, 1);

struct Arguments {
    std::vector<std::string> files;
    std::map<std::string, std::string> options;

    // Sorts the words into files and options. An option that is no flag takes the next word
    // whatever it looks like, so a value may start with a minus sign; one that ends the line is
    // stored with an empty value.
    Arguments(int count, char** words) {
        for (int i = 1; i < count; ++i) {
            const std::string word = words[i];
            if (!word.starts_with("--")) {
                files.push_back(word);
            } else {
                const bool isFlag = word == "--all" || word == "--sheet" || word == "--night" || i + 1 == count;
                options[word.substr(2)] = isFlag ? "" : words[++i];
            }
        }
    }

    bool Has(const std::string& name) const { return options.contains(name); }
    vec3 Numbers(const std::string& name, vec3 v) const {
        // Any one character may part the numbers, so both 1,2,3 and 800x500 can be read. Numbers
        // that are absent keep their defaults: "--samples 32" sets x alone.
        if (Has(name)) std::sscanf(options.at(name).c_str(), "%f%*c%f%*c%f", &v.x, &v.y, &v.z);
        return v;
    }
};

Image Picture(const Node& subject, const Arguments& arguments, glm::ivec2 size) {
    const Scene scene(subject, [&](const Node& node) { return arguments.Has("all") || Scene::IsShown(node); });
    const vec3 from = arguments.Numbers("from", {0.5f, 0.65f, 1});
    Shot shot{Camera::Framing(scene, from, float(size.x) / size.y), Studio(from), size};
    shot.samples = arguments.Numbers("samples", vec3(8)).x;
    if (arguments.Has("view")) shot.camera = Camera::From(subject.Find(arguments.options.at("view")).pose);
    // Comes after --view, so --eye wins when both are given; without --at it looks at the origin.
    if (arguments.Has("eye")) shot.camera = {arguments.Numbers("eye", vec3(0)), arguments.Numbers("at", vec3(0))};
    if (arguments.Has("view") || arguments.Has("eye")) shot.environment = Afternoon();
    // Comes last, so that night replaces the studio light as well as the afternoon sun.
    if (arguments.Has("night")) shot.environment = Night();
    std::printf("%s %zu triangles\n", subject.name.c_str(), scene.Geometry().TriangleCount());
    return arguments.Has("baked") ? RenderBaked(scene, shot, arguments.options.at("baked")) : Render(scene, shot);
}

void DrawSheet(Image& sheet, const Node& subject, const Arguments& arguments) {
    std::vector<const Node*> drawn;
    for (const Node& child : subject.children) {
        // A child whose bounds have a negative width has nothing to frame and gets no cell.
        if (child.GetBounds().Size().x >= 0) drawn.push_back(&child);
    }
    // Picks columns that keep the cells roughly square. Five children on 800x500 give sqrt(5 *
    // 1.6) = 2.83, so 3 columns, then (5 + 2) / 3 = 2 rows and cells of 266x250; the pixels left
    // over stay backdrop. With no children there are 0 columns, but the loop that divides by them
    // never runs.
    const int count = drawn.size(), columns = std::ceil(std::sqrt(float(count) * sheet.width / sheet.height));
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 cell(sheet.width / columns, sheet.height / ((count + columns - 1) / columns));
        sheet.Draw(Picture(*drawn[i], arguments, cell), i % columns * cell.x, i / columns * cell.y);
    }
}

void Preview(const Arguments& arguments) {
    // The last file is the output, so at least one model must come before it.
    if (arguments.files.size() < 2) throw std::runtime_error(kUsage);
    Node all;
    for (std::size_t i = 0; i + 1 < arguments.files.size(); ++i) {
        all.children.splice(all.children.end(), ReadGlb(arguments.files[i]).children);
    }
    // Refers to a node inside `all`, which must therefore outlive the drawing.
    const Node& subject = arguments.Has("node") ? all.Find(arguments.options.at("node")) : all;
    const glm::ivec2 size(arguments.Numbers("size", {800, 500, 0}));
    Image image(size.x, size.y, kBackdrop);
    if (arguments.Has("sheet")) {
        DrawSheet(image, subject, arguments);
    } else {
        image.Draw(Picture(subject, arguments, size), 0, 0);
    }
    image.WritePng(arguments.files.back());
}

}  // namespace
}  // namespace art

// The try covers the whole body, so a failure in parsing, reading or drawing prints its message
// and returns 1.
int main(int argc, char** argv) try { art::Preview({argc, argv}); } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
