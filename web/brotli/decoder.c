// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's brotli decoder, for browsers whose DecompressionStream reads only gzip: Google's
// decoder behind five functions that a few lines of the page's script drive, with no
// emscripten glue. Each instance of the module unpacks one file: the page copies the bytes
// received into its input, and takes the bytes unpacked from its output until the decoder asks
// for more input.
#include <brotli/decode.h>

#include <stddef.h>
#include <stdint.h>

// The page's chunk of the network stream is copied in in pieces of at most this size.
static uint8_t input[1 << 16];
static uint8_t output[1 << 18];
static BrotliDecoderState *state;
static const uint8_t *nextIn;
static size_t availIn;
static size_t produced;

__attribute__((export_name("input"))) uint8_t *inputBuffer(void)
{
    return input;
}

__attribute__((export_name("output"))) uint8_t *outputBuffer(void)
{
    return output;
}

// Ready for a new file; 0 where the decoder could not be made.
__attribute__((export_name("begin"))) int begin(void)
{
    if (state)
        BrotliDecoderDestroyInstance(state);
    state = BrotliDecoderCreateInstance(NULL, NULL, NULL);
    availIn = 0;
    return state != NULL;
}

// The next `size` bytes of the file lie in the input.
__attribute__((export_name("give"))) void give(size_t size)
{
    nextIn = input;
    availIn = size;
}

// Unpacks what it can into the output: 1 the file is complete, 2 it needs more input, 3 the
// output is full (take it and call again), 0 the file is damaged. produced() says how many
// bytes of the output are new.
__attribute__((export_name("run"))) int run(void)
{
    uint8_t *nextOut = output;
    size_t availOut = sizeof output;
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(state, &availIn, &nextIn, &availOut, &nextOut, NULL);
    produced = sizeof output - availOut;
    switch (result) {
    case BROTLI_DECODER_RESULT_SUCCESS:
        return availIn == 0 ? 1 : 0; // bytes after the end: not a brotli file
    case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        return 2;
    case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        return 3;
    default:
        return 0;
    }
}

__attribute__((export_name("produced"))) size_t producedBytes(void)
{
    return produced;
}
