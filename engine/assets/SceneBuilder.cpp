/*
 * Turns scene and template documents into trees of detached objects, handed to the caller as owned
 * roots. An object gets its properties first, then its components, then its children; a template
 * instance is built as a whole tree and then changed by what the instance says. References to
 * other objects are only collected while fields are read, and are looked up once the roots of
 * their file exist, so a field may name an object written further down. The current file, object
 * path, field and scope are shared by all steps, so a step has to set them before it can fail or
 * defer.
 */
#include "engine/assets/SceneBuilder.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

// Object keys that stand for a component (the UI rectangle takes the place of the transform).
constexpr std::pair<const char*, const char*> kComponentKeys[] = {{"rect", "RectTransform"}};

// Any key not listed here is refused, so a new object key has to be added here, and in
// kOverrideKeys too if overrides may use it.
constexpr const char* kObjectKeys[] = {"name", "tag", "layer", "active", "transform", "rect",
                                       "components", "children", "template", "overrides"};
// Deeper trees are refused: building, first passes and destroying walk the tree recursively.
// Shipped scenes, templates included, stay far below it.
constexpr int kMaxObjectDepth = 100;
// Templates placed inside templates, counting from the file being built.
constexpr size_t kMaxTemplateDepth = 32;

// Has no "template" or "overrides": an override changes an object that is already built. Its
// "components" is a map from type to fields, where an object has a list.
constexpr const char* kOverrideKeys[] = {"name", "tag", "layer", "active", "transform", "rect", "components", "children"};

// The value under `key`, or null (one look-up where contains() and [] are two).
const Json* member(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Frees a value from its leaves up. The library's own destructor first moves every value below
// into a list, a new list each time a part of a document is freed alone; this way nothing is
// allocated. Past `kMaxJsonDepth` (which no parsed file reaches) the library takes over.
void release(Json& j, int depth = 0) {
    if (depth < kMaxJsonDepth) {
        if (j.is_object()) {
            for (auto& member : j.get_ref<Json::object_t&>()) release(member.second, depth + 1);
            // The members are null by now, so this frees only keys and nodes, and the library's
            // destructor finds nothing nested to gather.
            j.get_ref<Json::object_t&>().clear();
        } else if (j.is_array()) {
            for (Json& item : j.get_ref<Json::array_t&>()) release(item, depth + 1);
            j.get_ref<Json::array_t&>().clear();
        }
    }
    j = Json();
}

// Expects an object, which callers check first. The error it throws carries no place, so callers
// catch it and pass its text to fail().
template <size_t N>
void checkKeys(const Json& j, const char* const (&allowed)[N], const char* what) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find_if(std::begin(allowed), std::end(allowed), [&](const char* k) { return it.key() == k; }) == std::end(allowed))
            throw ContentError("unknown " + std::string(what) + " key \"" + excerpt(it.key()) + "\"");
}

} // namespace

// The state of one build. It is also the reader handed to the field codecs, so that a field
// holding a reference can come back to deferObject().
struct SceneBuilder::Impl final : FieldReader {
    // A reference that was read but not yet looked up. It keeps its own copy of file, object path
    // and field, because the builder has moved on by the time the look-up can fail, and the
    // message must still name the place where the reference was written.
    struct Deferred {
        std::string path;
        std::function<void(GameObject&)> assign;
        std::string file, where, field;
    };
    // Where references written in one file resolve: a template's root or a scene's roots.
    struct Scope {
        // One of root and roots must be set before paths are resolved: resolve() uses root if
        // there is one and otherwise follows roots without a check.
        GameObject* root = nullptr;
        std::vector<std::unique_ptr<GameObject>>* roots = nullptr;
        std::vector<Deferred> deferred;
    };

    World& world;
    TemplateStore& templates;
    std::string file;  // the file being read, for messages
    std::string where; // object path being read
    std::string field; // "Type.field" being read
    // Points at a Scope on the stack of buildScene(), buildTemplate() or inTemplate(), and is good
    // only while that call runs.
    Scope* scope = nullptr;
    std::vector<std::string> templateStack; // cycle guard
    int depth = 0;                          // objects being built, one inside the other

    Impl(World& w, TemplateStore& t, std::string f) : world(w), templates(t), file(std::move(f)) {}

    // Puts the place in front of the message: the file, then the object path and the field where
    // they are not empty. A field name left over from earlier work would show up here, which is
    // why it is cleared after use.
    [[noreturn]] void fail(const std::string& message) const {
        // Names and keys come from the file: quote them short.
        std::string text = file;
        if (!where.empty()) text += ": " + excerpt(where, 200);
        if (!field.empty()) text += ": " + excerpt(field);
        throw ContentError(text + ": " + excerpt(message, 400));
    }

    // The reference joins the scope in force now. One written inside a template is therefore
    // looked up within that template, while one written in an instance's overrides is looked up in
    // the file that places the instance.
    void deferObject(std::string path, std::function<void(GameObject&)> assign) override {
        scope->deferred.push_back({std::move(path), std::move(assign), file, where, field});
    }

    GameObject* resolve(const Scope& s, const std::string& path) const {
        if (s.root) return path == "." ? s.root : s.root->find(path);
        // Among several roots the first part of the path names the root and the rest is searched
        // below it: "Crane/Arm/Hook" looks for "Arm/Hook" under a root called "Crane".
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (auto& r : *s.roots)
            if (r->name() == first) {
                if (slash == std::string::npos) return r.get();
                // A root of the right name without such a child does not end the search; a later
                // root of the same name may have it.
                if (GameObject* g = r->find(path.substr(slash + 1))) return g;
            }
        return nullptr;
    }

    // Puts back the place recorded with each reference before looking it up, so an error names
    // where it was written. The first path that leads nowhere ends the build. The builder's file
    // and path are left at the last reference, and a caller that goes on building has to restore
    // them.
    void resolveAll(Scope& s) {
        for (auto& d : s.deferred) {
            file = d.file;
            where = d.where;
            field = d.field;
            GameObject* g = resolve(s, d.path);
            if (!g) fail("no object at path '" + d.path + "'");
            try {
                d.assign(*g);
            } catch (const ContentError& e) {
                fail(e.what());
            }
        }
        s.deferred.clear();
        field.clear();
    }

    // ---- objects ----

    // Counts one level of nesting for as long as an object is being built.
    struct Nested {
        Impl& b;
        explicit Nested(Impl& builder) : b(builder) {
            if (++b.depth > kMaxObjectDepth) {
                // Taken back by hand: the destructor does not run for an object whose constructor
                // throws.
                --b.depth;
                b.fail("objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
            }
        }
        ~Nested() { --b.depth; }
    };

    // Builds one object with everything below it; parentPath serves only the messages. Ownership
    // goes to the caller, so a failure halfway frees what was built.
    std::unique_ptr<GameObject> object(const Json& j, const std::string& parentPath) {
        if (!j.is_object()) {
            where = parentPath;
            fail("expected an object, found " + excerpt(j));
        }
        where = parentPath;
        // Counted before the template branch, so an instance of a single-object template uses two
        // levels of the limit: one here and one when the template's own root comes through this
        // method.
        Nested nested(*this);
        if (j.contains("template")) return instance(j, parentPath);
        where = parentPath.empty() ? "(unnamed)" : parentPath + "/(unnamed)";
        try {
            checkKeys(j, kObjectKeys, "object");
        } catch (const ContentError& e) {
            fail(e.what());
        }
        const Json* name = member(j, "name");
        if (!name || !name->is_string()) fail("an object needs a \"name\" string");
        const std::string& nameText = name->get_ref<const std::string&>();
        std::string path = parentPath.empty() ? nameText : parentPath + "/" + nameText;
        where = path;
        auto o = world.makeDetached(nameText);
        // A "rect" key adds its component in here, ahead of those in the "components" list.
        properties(*o, j);
        if (const Json* cs = member(j, "components")) {
            if (!cs->is_array()) fail("\"components\" must be a list");
            for (const Json& c : *cs) addComponent(*o, c);
        }
        children(*o, j, path);
        where = path;
        return o;
    }

    void children(GameObject& o, const Json& j, const std::string& path) {
        const Json* ch = member(j, "children");
        if (!ch) return;
        if (!ch->is_array()) {
            where = path;
            fail("\"children\" must be a list");
        }
        // Collected first because one entry may yield several objects, and attached only when all
        // are built: if one fails, the parent has received none of them.
        std::vector<std::unique_ptr<GameObject>> built;
        for (const Json& c : *ch) entry(c, path, built);
        for (auto& c : built) o.addDetachedChild(std::move(c));
    }

    // One item of an object list: an object, or every root of a template of several objects.
    void entry(const Json& j, const std::string& parentPath, std::vector<std::unique_ptr<GameObject>>& out) {
        if (j.is_object() && j.contains("template") && j["template"].is_string()) {
            const std::string name = j["template"].get<std::string>();
            std::string error;
            const Json* doc = templates.source(name, &error);
            // A template that cannot be read is not reported here. It falls through to object(),
            // and inTemplate() then asks for it again and fails with the reason.
            if (doc && isGroup(*doc)) {
                groupInstance(j, name, parentPath, out);
                return;
            }
        }
        out.push_back(object(j, parentPath));
    }

    static bool isGroup(const Json& doc) { return doc.is_object() && doc.contains("objects"); }

    // Shared by plain objects, template instances and overrides. Only keys that are present change
    // anything, so an instance keeps the template's value wherever it says nothing.
    void properties(GameObject& o, const Json& j) {
        if (const Json* name = member(j, "name")) {
            if (!name->is_string()) fail("\"name\" must be a string");
            o.setName(name->get<std::string>());
        }
        if (const Json* tag = member(j, "tag")) {
            if (!tag->is_string()) fail("\"tag\" must be a string");
            o.setTag(tag->get<std::string>());
        }
        if (const Json* l = member(j, "layer")) o.setLayer(layer(*l));
        if (const Json* active = member(j, "active")) {
            if (!active->is_boolean()) fail("\"active\" must be true or false");
            o.setActive(active->get<bool>());
        }
        if (const Json* t = member(j, "transform")) transform(o, *t);
        for (auto [key, type] : kComponentKeys)
            if (const Json* fields = member(j, key)) componentFields(o, type, *fields, true);
    }

    // Takes an index from 0 to 31 or a layer name from the project settings. A number written with
    // a fraction, such as 3.0, is neither and is refused at the end.
    int layer(const Json& v) {
        if (v.is_number_integer()) {
            // Read wide: an unsigned number past the signed range reads as negative and is refused too.
            const std::int64_t n = v.get<std::int64_t>();
            if (n < 0 || n > 31) fail("layer " + excerpt(v) + " is outside 0..31");
            return static_cast<int>(n);
        }
        if (v.is_string()) {
            const ProjectSettings* s = templates.settings();
            // With no settings in the template store no name can match, and even "Default" ends in
            // the error below.
            if (auto idx = s ? s->layerIndex(v.get<std::string>()) : std::nullopt) return *idx;
            fail("unknown layer \"" + excerpt(v.get<std::string>()) + "\"");
        }
        fail("\"layer\" must be a number or a layer name");
    }

    void transform(GameObject& o, const Json& t) {
        if (!t.is_object()) fail("\"transform\" must be an object");
        field = "transform";
        try {
            for (auto it = t.begin(); it != t.end(); ++it) {
                const std::string& k = it.key();
                Transform& tr = o.transform();
                if (k == "position") {
                    Vec3 p;
                    FieldCodec<Vec3>::read(p, *it, *this);
                    tr.setLocalPosition(p);
                } else if (k == "rotation") {
                    tr.setLocalRotation(detail::number(*it));
                } else if (k == "scale") {
                    // Two numbers scale x and y and leave z at 1, so [2, 3] becomes (2, 3, 1); any
                    // other form is left to the vector codec.
                    if (it->is_array() && it->size() == 2) {
                        tr.setLocalScale({detail::number((*it)[0]), detail::number((*it)[1]), 1.f});
                    } else {
                        Vec3 s;
                        FieldCodec<Vec3>::read(s, *it, *this);
                        tr.setLocalScale(s);
                    }
                } else {
                    throw ContentError("unknown key \"" + k + "\" (position, rotation, scale)");
                }
            }
        } catch (const ContentError& e) {
            fail(e.what());
        }
        field.clear();
    }

    const TypeInfo& typeNamed(const std::string& type) {
        const TypeInfo* info = ComponentRegistry::instance().find(type);
        if (!info) fail("unknown component type \"" + excerpt(type) + "\"");
        return *info;
    }

    // Asks for a new component for each list entry, even if the object has one of that type
    // already. To change a component that came with a template, use overrides.
    void addComponent(GameObject& o, const Json& c) {
        field.clear();
        const Json* type = c.is_object() ? member(c, "type") : nullptr;
        if (!type || !type->is_string()) fail("a component needs a \"type\" string, found " + excerpt(c));
        // The component is attached to its object before its fields are read.
        readFields(newComponent(o, type->get_ref<const std::string&>()), c, true);
    }

    Component& newComponent(GameObject& o, const std::string& type) {
        const TypeInfo& info = typeNamed(type);
        std::unique_ptr<Component> comp = info.create();
        if (!comp) fail("component type \"" + type + "\" cannot be created from a file");
        return o.addComponent(std::move(comp), info);
    }

    // Sets the fields of the component of `type` on `o`, adding it when `addIfMissing`.
    void componentFields(GameObject& o, const std::string& type, const Json& fields, bool addIfMissing) {
        field.clear();
        typeNamed(type); // an unknown type is an error even where nothing is added
        Component* c = o.getComponent(type);
        if (!c && addIfMissing) c = &newComponent(o, type);
        // Reached only from override(), which passes false: a misspelt or absent component in a
        // template is an error there, not a silent addition.
        if (!c) fail("no " + type + " to override");
        readFields(*c, fields, false);
    }

    // skipType is true for list entries, where "type" stands among the fields. Where the type is
    // the key of a map it is false, and a "type" inside is treated like any other field name.
    void readFields(Component& c, const Json& j, bool skipType) {
        if (!j.is_object()) fail("component fields must be an object");
        const TypeInfo& info = c.type();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (skipType && k == "type") continue;
            field.assign(info.name()).append(1, '.').append(k); // in place: no new text per field
            // Handled ahead of the type's own fields, so "enabled" means the component's switch
            // for every type.
            if (k == "enabled") {
                if (!it->is_boolean()) fail("expected true or false");
                c.setEnabled(it->get<bool>());
                continue;
            }
            const FieldInfo* f = info.field(k);
            if (!f) {
                std::string known;
                for (const auto& fi : info.fields()) known += (known.empty() ? "" : ", ") + fi.name;
                fail("unknown field" + (known.empty() ? std::string(" (") + info.name() + " has none)" : " (fields: " + known + ")"));
            }
            try {
                // A reference field calls deferObject() from in here, which copies the current
                // field name; it has to be set by now.
                f->read(c, *it, *this);
            } catch (const ContentError& e) {
                fail(e.what());
            } catch (const nlohmann::json::exception& e) {
                fail(e.what());
            }
        }
        // Otherwise a later error about the object itself would blame the last field read.
        field.clear();
    }

    // ---- template instances ----

    std::unique_ptr<GameObject> instance(const Json& j, const std::string& parentPath) {
        where = parentPath.empty() ? "(template instance)" : parentPath + "/(template instance)";
        try {
            checkKeys(j, kObjectKeys, "template instance");
        } catch (const ContentError& e) {
            fail(e.what());
        }
        if (!j["template"].is_string()) fail("\"template\" must be a template name");
        const std::string name = j["template"].get<std::string>();
        where = parentPath.empty() ? name : parentPath + "/" + name;
        // The tree comes back with its own references already resolved to objects, so a rename by
        // this instance cannot break them.
        std::unique_ptr<GameObject> o = templateTree(name);
        // What the instance says is read in this file's scope.
        std::string path = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
        where = path;
        properties(*o, j);
        // Worked out again because properties() may have renamed the root; messages from here on
        // use the instance's name.
        path = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
        where = path;
        // Overrides go before the instance's own components and children, so their paths are
        // looked up before those children join the tree.
        if (j.contains("overrides")) overrides(*o, j["overrides"], path);
        if (j.contains("components")) {
            if (!j["components"].is_array()) fail("\"components\" must be a list");
            for (const Json& c : j["components"]) addComponent(*o, c);
        }
        children(*o, j, path);
        where = path;
        return o;
    }

    std::unique_ptr<GameObject> templateTree(const std::string& name) {
        std::unique_ptr<GameObject> root;
        inTemplate(name, [&](const Json& doc, Scope& own) {
            // entry() sends groups elsewhere, so this is met when a template's whole document is
            // itself an instance of a group: a single root is wanted there and no list exists for
            // the others to join.
            if (isGroup(doc)) fail("template \"" + name + "\" holds several objects: place it in an object list, with only \"overrides\"");
            root = object(doc, "");
            own.root = root.get();
        });
        return root;
    }

    // Builds template `name` in its own scope and file, as if it were loaded alone: `build` makes
    // its objects from the document and tells the scope where its paths start.
    template <class Build> void inTemplate(const std::string& name, Build&& build) {
        // Holds only the templates open at this moment. If A places B and B places A, the stack is
        // A, B when A comes round again, and the build fails; placing A twice side by side is
        // allowed, since the first has been taken off by then.
        if (std::find(templateStack.begin(), templateStack.end(), name) != templateStack.end())
            fail("template \"" + name + "\" contains itself");
        if (templateStack.size() >= kMaxTemplateDepth)
            fail("templates placed inside templates more than " + std::to_string(kMaxTemplateDepth) + " deep");
        std::string error;
        const Json* doc = templates.source(name, &error);
        // Fails before the file is switched, so the message names the file that places the
        // template.
        if (!doc) fail(error);
        std::string savedFile = file, savedWhere = where;
        Scope* savedScope = scope;
        Scope own;
        file = templates.fileOf(name).string();
        templateStack.push_back(name);
        scope = &own;
        build(*doc, own);
        // Must run while the new objects are all there and before the local scope goes; references
        // never wait for the file outside.
        resolveAll(own);
        templateStack.pop_back();
        // Restored only after resolveAll(), which moves the file and path to those of the
        // references it looks up.
        scope = savedScope;
        file = savedFile;
        where = savedWhere;
    }

    void overrides(GameObject& o, const Json& ov, const std::string& path) {
        if (!ov.is_object()) fail("\"overrides\" must map child paths to changes");
        for (auto it = ov.begin(); it != ov.end(); ++it) {
            where = path;
            // "." is the instance's root. Each path is looked up in the tree as earlier overrides
            // left it, so a rename affects the paths handled after it.
            GameObject* target = it.key() == "." ? &o : o.find(it.key());
            if (!target) fail("override of '" + it.key() + "': no such child");
            override(*target, *it, target == &o ? path : path + "/" + it.key());
        }
    }

    void override(GameObject& target, const Json& change, const std::string& targetPath) {
        where = targetPath;
        if (!change.is_object()) fail("an override must be an object");
        try {
            checkKeys(change, kOverrideKeys, "override");
        } catch (const ContentError& e) {
            fail(e.what());
        }
        properties(target, change);
        if (change.contains("components")) {
            const Json& cs = change["components"];
            if (!cs.is_object()) fail("override \"components\" must map a type to its fields");
            // These components must exist already. The "rect" key differs: properties() adds that
            // component where it is missing.
            for (auto c = cs.begin(); c != cs.end(); ++c) componentFields(target, c.key(), *c, false);
        }
        // Children named in an override are added to those the target has; they replace none.
        children(target, change, targetPath);
    }

    // ---- templates of several objects ----

    // Its roots join the list the instance stands in; its override paths start with a root's name.
    void groupInstance(const Json& j, const std::string& name, const std::string& parentPath,
                       std::vector<std::unique_ptr<GameObject>>& out) {
        where = parentPath.empty() ? name : parentPath + "/" + name;
        // A group has no single root that a name, a transform or a component list could apply to,
        // so other keys are refused rather than ignored.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "template" && it.key() != "overrides")
                fail("only \"overrides\" may change a template of several objects (found \"" + it.key() + "\")");
        std::vector<std::unique_ptr<GameObject>> roots = templateGroup(name);
        if (j.contains("overrides")) {
            const Json& ov = j["overrides"];
            if (!ov.is_object()) fail("\"overrides\" must map object paths to changes");
            for (auto it = ov.begin(); it != ov.end(); ++it) {
                // Serves only to look the path up among the group's roots. References read by the
                // override still go to the builder's current scope, that of the enclosing file.
                Scope group;
                group.roots = &roots;
                GameObject* target = resolve(group, it.key());
                if (!target) fail("override of '" + it.key() + "': no such object in template \"" + name + "\"");
                override(*target, *it, parentPath.empty() ? it.key() : parentPath + "/" + it.key());
            }
        }
        // Only the owning pointers move; the objects stay where they are, so references resolved
        // earlier still hold.
        for (auto& r : roots) out.push_back(std::move(r));
    }

    std::vector<std::unique_ptr<GameObject>> templateGroup(const std::string& name) {
        std::vector<std::unique_ptr<GameObject>> roots;
        inTemplate(name, [&](const Json& doc, Scope& own) {
            // Points at the local list, which is still there when the references are resolved, as
            // inTemplate() does that before it returns.
            own.roots = &roots;
            objectList(doc, roots);
        });
        return roots;
    }

    // {"objects": [...]}: a scene file, or a template of several objects.
    void checkObjectList(const Json& doc) {
        where.clear();
        // The key is tested first because [] on a constant document must not be used with a key
        // that is absent.
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
            fail("a scene file is {\"objects\": [...]}");
    }
    // Reads the document without freeing any of it, unlike buildScene(): a template's text is only
    // lent by the template store.
    void objectList(const Json& doc, std::vector<std::unique_ptr<GameObject>>& roots) {
        checkObjectList(doc);
        for (const Json& o : doc["objects"]) entry(o, "", roots);
    }
};

// The label stands at the head of error messages until a template's file takes its place.
SceneBuilder::SceneBuilder(World& world, TemplateStore& templates, std::string fileLabel)
    : impl_(std::make_unique<Impl>(world, templates, std::move(fileLabel))) {}

// Defined here because Impl is a complete type only in this file, and the owning pointer needs
// that to delete it.
SceneBuilder::~SceneBuilder() = default;

// Takes the document by value because it is used up: each entry is emptied once built. The scope
// lives on this stack frame, so every build sets its own.
std::vector<std::unique_ptr<GameObject>> SceneBuilder::buildScene(Json doc) {
    Impl& b = *impl_;
    std::vector<std::unique_ptr<GameObject>> roots;
    Impl::Scope scope;
    scope.roots = &roots;
    b.scope = &scope;
    b.checkObjectList(doc);
    Json& objects = doc["objects"];
    roots.reserve(objects.size()); // one block for a level's roots, not a dozen grown and copied
    // Each object's text goes as soon as the object is built: it is still in the cache then, and
    // the objects that follow take its memory, where a whole level's text freed at the end is
    // walked again long after it went cold.
    for (Json& o : objects) {
        b.entry(o, "", roots);
        // Deferred references hold their own copies of path and place, so they outlast this text.
        release(o);
    }
    // Waits until the last root is in the list: the first object may refer to the last.
    b.resolveAll(scope);
    return roots;
}

// Builds a template on its own, with its paths starting at its single root. The document is left
// as it was, so it can be built from again.
std::unique_ptr<GameObject> SceneBuilder::buildTemplate(const Json& doc) {
    Impl& b = *impl_;
    if (Impl::isGroup(doc)) b.fail("this template holds several objects: it can only be placed in a scene file");
    Impl::Scope scope;
    b.scope = &scope;
    auto root = b.object(doc, "");
    // Set only now, as the root does not exist until object() returns; nothing looks at it before
    // resolveAll().
    scope.root = root.get();
    b.resolveAll(scope);
    return root;
}

} // namespace engine
