// A long text's lines, split from it only as far as a reading has asked for them: the first
// screenful of a text of many megabytes is read without splitting the rest first.

/** Where a reading takes its lines from: a text's lines in order, undefined past the last. */
export interface LineSource {
  at(index: number): string | undefined;
}

/** About this many characters are split at a time. */
const PIECE_CHARS = 64 * 1024;

/** The lines of `text` as `text.split("\n")` gives them, each without its trailing "\r". */
export class TextLines implements LineSource {
  private readonly lines: string[] = [];
  /** Where the text not split yet starts; past its end once all of it is split. */
  private rest = 0;

  constructor(
    private readonly text: string,
    private readonly pieceChars = PIECE_CHARS,
  ) {}

  at(index: number): string | undefined {
    while (index >= this.lines.length && this.rest <= this.text.length) this.splitMore();
    return this.lines[index];
  }

  /** Splits the next piece: from `rest` to the first line break at least `pieceChars` on. */
  private splitMore(): void {
    const end = this.text.indexOf("\n", this.rest + this.pieceChars);
    const piece = end < 0 ? this.text.slice(this.rest) : this.text.slice(this.rest, end);
    this.rest = end < 0 ? this.text.length + 1 : end + 1;
    for (const line of piece.split("\n")) this.lines.push(line.endsWith("\r") ? line.slice(0, -1) : line);
  }
}
