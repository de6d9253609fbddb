// Types of the page's import-direction zones (import-layers.mjs).

import type { ESLint, Linter } from "eslint";

export interface ImportZone {
  target: string | string[];
  from: string | string[];
  except?: string[];
  message: string;
}

export const CORE_ORDER: string[][];
export function coreOrderZones(order?: string[][]): ImportZone[];

export function featureFolders(root: string): string[];
export function importDirectionZones(root: string): ImportZone[];
export function importDirectionConfig(root: string, importPlugin: ESLint.Plugin): Linter.Config;
