.pragma library

// Changes to the answer being composed, as the answer views make them. A zone is added once
// for every reason or type chosen under it, and taken away one occurrence at a time, so
// un-choosing one reason keeps the zone of another.

// The controller's lists arrive as list wrappers; the changes below work on plain arrays.
function listOf(value) {
    return Array.from(value)
}

function without(list, name) {
    return list.filter(item => item !== name)
}

function withoutOne(list, name) {
    const copy = list.slice()
    const at = copy.indexOf(name)
    if (at >= 0)
        copy.splice(at, 1)
    return copy
}

function setZone(answers, zone, chosen) {
    const zones = listOf(answers.selectedZones)
    answers.selectedZones = chosen ? zones.concat([zone]) : withoutOne(zones, zone)
}

function setReason(answers, reason, chosen) {
    const reasons = listOf(answers.selectedReasons)
    if (chosen === (reasons.indexOf(reason.phishingReasonId) >= 0))
        return
    answers.selectedReasons = chosen ? reasons.concat([reason.phishingReasonId]) : without(reasons, reason.phishingReasonId)
    setZone(answers, reason.scope, chosen)
}

function setType(answers, type, chosen, otherZone) {
    const types = listOf(answers.selectedTypes)
    if (chosen === (types.indexOf(type.phishingTypeId) >= 0))
        return
    answers.selectedTypes = chosen ? types.concat([type.phishingTypeId]) : without(types, type.phishingTypeId)
    setZone(answers, otherZone, chosen)
}
