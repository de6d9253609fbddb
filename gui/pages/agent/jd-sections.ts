// A job description's body as labelled sections ("Title: …", "Role summary: …"), one per
// paragraph; paragraphs without a label are left out.

export interface JdSection {
  label: string;
  value: string;
}

const SECTION = /^(\p{L}[\p{L} -]{1,42}):\s+([\s\S]*)$/u;

export function parseJdSections(body: string | undefined | null): JdSection[] {
  const sections: JdSection[] = [];
  for (const raw of (body ?? "").replace(/\r\n?/g, "\n").split(/\n{2,}/)) {
    const piece = raw.trim();
    const match = piece ? SECTION.exec(piece) : null;
    if (match) sections.push({ label: match[1], value: match[2] });
  }
  return sections;
}

/** The section shown as the heading: the one labelled "title" (any case). */
export function splitTitleSection(sections: readonly JdSection[]): { title?: JdSection; rest: JdSection[] } {
  const title = sections.find((s) => s.label.toLowerCase() === "title");
  return { title, rest: sections.filter((s) => s !== title) };
}
