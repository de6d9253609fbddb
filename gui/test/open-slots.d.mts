// Types of the run-wide limit on pages opening at once (open-slots.mjs).

export const OPEN_SLOTS_VARIABLE: string;

export interface OpenSlots {
  readonly port: number;
  counts(): { held: number; waiting: number };
  close(): Promise<void>;
}
export function serveOpenSlots(slots: number): Promise<OpenSlots>;
export function takeOpenSlot(port?: string | number): Promise<() => void>;
