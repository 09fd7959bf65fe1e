/*
 * Fills the table of GL functions by asking the loader for each name, and reports whether the
 * whole set was found.
 */
#include "glapi.h"

#include <type_traits>

namespace hgeimpl {

bool GlApi::load(Loader loader, const char*& missing) {
    bool complete = true;
    auto get = [&](auto& entry, const char* name) {
        // The lambda takes each member by reference, so the cast gets the function type from the
        // member itself and one helper serves all signatures.
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(loader(name));
        // Only the first failure sets missing; later lookups still run, and on success missing is
        // left as the caller set it.
        if (!entry && complete) {
            complete = false;
            missing = name;
        }
    };
    get(activeTexture, "glActiveTexture");
    get(drawRangeElements, "glDrawRangeElements");
    get(createShader, "glCreateShader");
    get(shaderSource, "glShaderSource");
    get(compileShader, "glCompileShader");
    get(getShaderiv, "glGetShaderiv");
    get(getShaderInfoLog, "glGetShaderInfoLog");
    get(deleteShader, "glDeleteShader");
    get(createProgram, "glCreateProgram");
    get(attachShader, "glAttachShader");
    get(bindAttribLocation, "glBindAttribLocation");
    get(linkProgram, "glLinkProgram");
    get(getProgramiv, "glGetProgramiv");
    get(getProgramInfoLog, "glGetProgramInfoLog");
    get(deleteProgram, "glDeleteProgram");
    get(useProgram, "glUseProgram");
    get(getUniformLocation, "glGetUniformLocation");
    get(uniform1i, "glUniform1i");
    get(uniform4f, "glUniform4f");
    get(enableVertexAttribArray, "glEnableVertexAttribArray");
    get(vertexAttribPointer, "glVertexAttribPointer");
    return complete;
}

}  // namespace hgeimpl
