// Who made a deliverable: the persona whose full or first name is the entry's `by`.

import type { Persona } from "../../../../core/store/records";

export function findCreator(personas: readonly Persona[], by: string | undefined): Persona | undefined {
  if (!by) return undefined;
  return personas.find((p) => p.name === by || p.name.split(/\s+/)[0] === by);
}

/** The name the viewer's sentences use for the creator. */
export function creatorLabel(creator: Persona | undefined, by: string | undefined, fallback: string): string {
  return creator?.name || by || fallback;
}
